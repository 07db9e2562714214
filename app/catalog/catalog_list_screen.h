#pragma once
// What every list screen of categories shares (the catalog, LoadItems, and
// the two earlier list screens): when it first becomes active it shows its
// loading animation and starts one feed task per category; a feed that
// parses is appended to its category, whose page 0 is then built. Pages
// are `subsetSize` rows: a page asks for all its icons at once and makes
// its rows one after the other in list order, each once its own icon has
// downloaded, the default icon standing in for one that fails; the
// scene calls OnScroll when a category's list moves, and a page is added
// when the list's end is within the screen's margin of the screen's bottom
// and no page is being built.
//
// The busy flag is one for the whole screen, as the screens were designed:
// while the start-up pages build side by side, the first to finish clears
// it and hides the loading animation.
//
// A screen whose feeds all fail would otherwise spin for ever: once no feed
// or page task is running the animation is hidden whatever became of the
// feeds, and a category whose feed added nothing shows its notice (one per
// category, each optional) in place of the animation.
//
// How a feed is fetched and what a row's controls do are each screen's
// own.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalog/category_content_panel.h"
#include "app/catalog/game.h"
#include "app/shell/row_template_check.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/toggle.h"

namespace wardlux::app {

class CatalogListScreen : public engine::ComponentBase<CatalogListScreen> {
 public:
  // One category's entries, shared by the screen and every row made from
  // it, so a row reads the list itself when it is used.
  using GameList = std::vector<Game>;

  std::vector<CategoryContentPanel> categoryContentPanels;
  // A template object: children 0 image, 1 text (and 2 a toggle, where the
  // screen's rows have one); a button on the row itself.
  engine::Ref<engine::SceneObject> buttonTemplate;
  std::int32_t subsetSize;
  engine::SpritePtr defaultIcon;
  engine::Ref<engine::SceneObject> loadingAnimationObject;
  // By category index, each optional: shown in the category's list while
  // its feed added nothing and the loading animation is hidden.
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
  // Whether the category's last feed attempt ended with nothing added.
  bool LoadFailed(std::size_t categoryIndex) const { return loadFailed_.at(categoryIndex) != 0; }
  // Feed and page tasks of the screen still running.
  int RunningTaskCount() const { return runningTasks_; }
  float ScrollThreshold() const { return scrollThreshold; }

 protected:
  struct ListShape {
    std::int32_t subsetSize;
    // The margin of the near-end test.
    float scrollThreshold;
    // Whether rows have a toggle at child 2.
    bool rowToggle;
  };
  explicit CatalogListScreen(ListShape shape);

  void OnStart() override;

  // The feed task of one category: fetches the feed and hands its text to
  // ParseAndAddItems, or marks the category failed; it calls TaskStarted
  // first and TaskEnded last.
  virtual engine::Task LoadCategory(std::string url, int categoryIndex) = 0;
  // Wires a new row's controls to entry `itemIndex` of `items`; the toggle
  // is none for rows without one.
  virtual void WireRow(engine::Button* button, engine::Toggle* toggle,
                       const std::shared_ptr<GameList>& items, std::int32_t itemIndex) = 0;

  // Appends the entries of the feed text to the category and builds its
  // page; text that is not a feed adds nothing and marks the category
  // failed, the mapper's failure being all of the handling.
  void ParseAndAddItems(std::string_view jsonText, int categoryIndex);
  void MarkLoadFailed(int categoryIndex) {
    loadFailed_[static_cast<std::size_t>(categoryIndex)] = 1;
  }
  void TaskStarted() { ++runningTasks_; }
  void TaskEnded();
  void SetLoadingShown(bool shown);

  std::vector<std::shared_ptr<GameList>> categoryItems;
  std::vector<std::int32_t> currentPages;
  // By category: 1 once a feed attempt added nothing, until it is reloaded.
  std::vector<char> loadFailed_;

 private:
  void LoadAllCategories();
  engine::Task LoadPage(int categoryIndex, int page);
  bool IsNearEnd(const engine::LayoutRect& contentPanel) const;
  // Makes one row under the category's list container and wires its
  // actions to entry `itemIndex` of `items`.
  void CreateRow(int categoryIndex, const std::shared_ptr<GameList>& items, std::int32_t itemIndex,
                 const Game& item);
  void UpdateLoadFailedNotices();

  bool isLoadingPage = false;
  float scrollThreshold;
  bool rowToggle_;
  int runningTasks_ = 0;
  bool loadingShown_ = false;
  // A template of the wrong shape is named in the log once, not per row.
  RowTemplateCheck rowTemplateCheck_;
};

}  // namespace wardlux::app
