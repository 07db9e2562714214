#pragma once
// The catalog screen. When it first becomes active it shows its loading
// animation and fetches every category's feed at once: from the primary
// content host with 3.0 s on the frame clock, else once from the fallback
// host, whose text is rewritten to name the fallback host before parsing.
// Each parsed category then grows page by page (`subsetSize` rows): a page
// asks for all its icons at once, and makes its rows one after the other
// in list order, each once its own icon has downloaded; the scene
// calls OnScroll when a category's list moves, and a page is added when the
// list's end is near and no page is being built. A row's tap copies its
// entry's Name; its toggle's switch-on adds the entry to the favourites.
//
// The busy flag is one for the whole screen, as the screen was designed:
// while the start-up pages build side by side, the first to finish clears
// it and hides the loading animation.
//
// A screen whose feeds all fail would otherwise spin for ever: once no feed
// or page task is running the animation is hidden whatever became of the
// feeds, and a category whose feed could not be loaded shows its notice in
// place of the animation. The notice's button reloads that category, once
// per tap; nothing is retried on its own.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalog/category_content_panel.h"
#include "app/catalog/game.h"
#include "app/services/vibration_controller.h"
#include "app/shell/row_template_check.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/media/sprite.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

class CatalogRowActions;

class LoadItems : public engine::ComponentOf<LoadItems> {
 public:
  // One category's entries, shared by the screen and every row made from
  // it, so a row reads the list itself when it is tapped.
  using GameList = std::vector<Game>;

  static constexpr double kPrimaryTimeoutSeconds = 3.0;
  static constexpr std::string_view kBothHostsFailed =
      "Failed to load items from both .com and .net";

  std::vector<CategoryContentPanel> categoryContentPanels;
  // A template object: children 0 image, 1 text, 2 toggle; a button on the
  // row itself.
  engine::Ref<engine::SceneObject> buttonTemplate;
  std::int32_t subsetSize = 10;
  engine::SpritePtr defaultIcon;
  engine::Ref<engine::SceneObject> loadingAnimationObject;
  engine::Ref<VibrationController> vibrationController;
  // By category index, each optional: shown in the category's list while
  // its feed could not be loaded and the loading animation is hidden.
  std::vector<engine::Ref<engine::SceneObject>> loadFailedNotices;
  // From the app's settings: fallback URLs and fallback-served text are
  // made by replacing the primary name with the fallback one.
  std::string primaryHostName;
  std::string fallbackHostName;

  // Bound by the scene to each category's scroll list, with its index.
  void OnScroll(int categoryIndex);
  // Bound by the scene to the "Try again" button of a category's notice:
  // fetches a category whose feed could not be loaded once more, from the
  // primary host and then the fallback, as at start.
  void ReloadCategory(int categoryIndex);

  // Read-only views of the screen's state, for the scene's checks and tests.
  std::size_t CategoryCount() const { return categoryItems.size(); }
  const GameList& CategoryItems(std::size_t categoryIndex) const {
    return *categoryItems.at(categoryIndex);
  }
  std::int32_t CurrentPage(std::size_t categoryIndex) const {
    return currentPages.at(categoryIndex);
  }
  bool IsLoadingPage() const { return isLoadingPage; }
  // Whether the category's last feed attempt ended with nothing added.
  bool LoadFailed(std::size_t categoryIndex) const { return loadFailed_.at(categoryIndex) != 0; }
  // Feed and page tasks of the screen still running.
  int RunningTaskCount() const { return runningTasks_; }
  float ScrollThreshold() const { return scrollThreshold; }

 protected:
  void OnStart() override;

 private:
  friend class CatalogRowActions;

  void LoadAllCategories();
  engine::Task LoadCategory(std::string originalUrl, int categoryIndex);
  void ParseAndAddItems(std::string_view jsonText, int categoryIndex);
  engine::Task LoadPage(int categoryIndex, int page);
  bool IsNearEnd(const engine::LayoutRect& contentPanel) const;
  void CopyToClipboard(const std::string& name);
  void SetLoadingShown(bool shown);
  void TaskEnded();
  void UpdateLoadFailedNotices();

  // Makes one row under the category's list container and wires its
  // actions to entry `itemIndex` of `items`.
  void CreateRow(int categoryIndex, const std::shared_ptr<GameList>& items, std::int32_t itemIndex,
                 const Game& item);

  std::vector<std::shared_ptr<GameList>> categoryItems;
  std::vector<std::int32_t> currentPages;
  bool isLoadingPage = false;
  float scrollThreshold = 0.11f;
  // By category: 1 once a feed attempt added nothing, until it is reloaded.
  std::vector<char> loadFailed_;
  int runningTasks_ = 0;
  bool loadingShown_ = false;
  // A template of the wrong shape is named in the log once, not per row.
  RowTemplateCheck rowTemplateCheck_;
};

}  // namespace wardlux::app
