#pragma once
// What the two earlier list screens (LoadItemsOld and DisplaySavedItems)
// share, field for field and step for step: a simpler catalog screen. Each
// configured category's feed is downloaded once, from its URL alone, with
// no time-out and no other host; anything but a connection error is parsed
// (an error status's body too, so a 404 that carries an array fills the
// category). Pages are of `subsetSize` rows (15), each row made after its
// icon has downloaded, one after the other; the scene calls OnScroll when a
// category's list moves, and a page is added when the list's end is within
// 0.01 of the screen's bottom and no page is being built. A row's tap plays
// the screen's own Click source and copies the entry's Name; no other
// screen's sound, vibration or favourites are involved.
//
// As on the catalog screen, the busy flag is one for the whole screen, and
// a screen whose feeds fail does not spin for ever: once no feed or page
// task runs, the loading animation is hidden, and a category whose feed
// added nothing shows its notice (optional, per category) instead.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/catalog/category_content_panel.h"
#include "app/catalog/game.h"
#include "app/shell/row_template_check.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/media/sprite.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

class EarlierRowActions;

class EarlierCatalogList : public engine::ComponentBase<EarlierCatalogList> {
 public:
  using GameList = std::vector<Game>;

  static constexpr std::int32_t kDefaultSubsetSize = 15;
  static constexpr float kScrollThreshold = 0.01f;

  std::vector<CategoryContentPanel> categoryContentPanels;
  // A template object: children 0 image, 1 text; a button on the row
  // itself. Nothing else of it is looked at.
  engine::Ref<engine::SceneObject> buttonTemplate;
  std::int32_t subsetSize = kDefaultSubsetSize;
  engine::SpritePtr defaultIcon;
  engine::Ref<engine::SceneObject> loadingAnimationObject;
  // Plays the screen's click sound; must be set in the scene.
  engine::Ref<engine::AudioSource> Click;
  // By category index, each optional: shown while the category's feed
  // added nothing and nothing is loading.
  std::vector<engine::Ref<engine::SceneObject>> loadFailedNotices;

  // Bound by the scene to each category's scroll list, with its index.
  void OnScroll(int categoryIndex);

  // Read-only views of the screen's state, for the scene's checks and tests.
  std::size_t CategoryCount() const { return categoryItems.size(); }
  const GameList& CategoryItems(std::size_t categoryIndex) const {
    return *categoryItems.at(categoryIndex);
  }
  std::int32_t CurrentPage(std::size_t categoryIndex) const {
    return currentPages.at(categoryIndex);
  }
  bool IsLoadingPage() const { return isLoadingPage; }
  int RunningTaskCount() const { return runningTasks_; }
  float ScrollThreshold() const { return scrollThreshold; }

 protected:
  void OnStart() override;

 private:
  friend class EarlierRowActions;

  void LoadAllCategories();
  engine::Task LoadCategory(std::string url, int categoryIndex);
  engine::Task LoadPage(int categoryIndex, int page);
  bool IsNearEnd(const engine::LayoutRect& contentPanel) const;
  void CopyToClipboard(const std::string& name);
  void CreateRow(int categoryIndex, const std::shared_ptr<GameList>& items, std::int32_t itemIndex,
                 const Game& item);
  void SetLoadingShown(bool shown);
  void TaskEnded();
  void UpdateLoadFailedNotices();

  std::vector<std::shared_ptr<GameList>> categoryItems;
  std::vector<std::int32_t> currentPages;
  bool isLoadingPage = false;
  float scrollThreshold = kScrollThreshold;
  // By category: 1 once its feed task ended with nothing added.
  std::vector<char> loadFailed_;
  int runningTasks_ = 0;
  bool loadingShown_ = false;
  RowTemplateCheck rowTemplateCheck_;
};

}  // namespace wardlux::app
