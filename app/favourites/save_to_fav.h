#pragma once
// The favourites: the one store of the user's saved catalog entries and the
// screen that lists them. The list lives in "savedGames.json" in the data
// directory, newest first, and is read once, when the component starts;
// after that every add and remove rewrites the whole file and puts in or
// takes out one row. A file that is there but cannot be read at start is
// left alone: that run's adds and removes stay in memory. The screen shows the favourites as rows
// copied from a template (child 0 the picture, child 1 the ID, child 2 the delete button; a tap on
// the row copies the ID), ten at a time: page 0 once the file has been read, the next page whenever
// the list is scrolled near its end. A page makes one row, waits for its picture (or its failure),
// then makes the next.
//
// The catalog's favourite toggle reaches the store through `instance`:
//
//   SaveToFav::instance->SaveItemToMyList(name, iconUrl);

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/favourites/favourite_game.h"
#include "app/favourites/favourites_file.h"
#include "app/shell/row_template_check.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/result.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

class SaveToFav : public engine::ComponentOf<SaveToFav> {
 public:
  // The favourites' own record, not the catalog's Game.
  using Game = FavouriteGame;

  // The shared store, set at creation; the last one created wins.
  static inline engine::Ref<SaveToFav> instance;

  static constexpr std::string_view kFileName = "savedGames.json";
  static constexpr int kPageSize = 10;

  // Configured in the scene.
  // The favourites scroll list's content: its children are the rows.
  engine::Ref<engine::LayoutRect> savedItemsContentPanel;
  // The row template.
  engine::Ref<engine::SceneObject> savedItemPrefab;
  // Margin of the near-end test, in world units.
  float scrollThreshold = 0.11f;
  // The app's persistent data directory, where the file lives.
  std::filesystem::path dataDirectory;

  // State. Public so that tests and dumps of the scene can read it; only
  // this component's operations change it.
  std::vector<Game> favItems;
  // The page of the list asked for last.
  std::int32_t currentPage = 0;
  // A page of rows is being built.
  bool isLoadingPage = false;

  // Adds the favourite first in the list, saves the list and puts its row
  // at the top. Duplicates are kept.
  void SaveItemToMyList(const std::string& name, const std::string& iconUrl);
  // The scroll list's change notification: builds the next page when the
  // end of the list is near and no page is being built.
  void OnScroll();

  std::filesystem::path FilePath() const { return dataDirectory / kFileName; }
  // The row that shows favItems[index], or none while no row has been built
  // for it.
  engine::SceneObject* RowOf(std::size_t index) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend class FavouriteRowActions;

  struct BuiltRow {
    engine::SceneObject* row = nullptr;
    engine::Ref<engine::Image> image;
  };

  engine::Task LoadSavedItems();
  engine::Task LoadPage(std::int32_t page);
  engine::Task LoadImage(std::string imageUrl, engine::Ref<engine::Image> targetImage);
  void RemoveItem(const std::string& itemName);
  bool IsNearEnd() const;
  void CopyToClipboard(const std::string& name);

  // The file at FilePath(), made on first use.
  FavouritesFile& File();
  // Writes favItems to the file, logging a failure; writes nothing after a
  // start that could not read the file.
  void SaveList();
  // Copies the template under the content panel as its last child and wires
  // its widgets for `favourite`; none when either is not configured.
  BuiltRow CreateRow(const Game& favourite);
  std::optional<std::size_t> FirstWithoutRow() const;
  // Keeps rows_ as long as favItems.
  void MatchRowsToList();

  // rows_[i] is the row of favItems[i], none while it has not been built.
  // Rows are found through their entry, never by their place among the
  // panel's children: adds at the top and pages built later move those.
  std::vector<engine::Ref<engine::SceneObject>> rows_;
  std::optional<FavouritesFile> file_;
  // A template of the wrong shape is named in the log once, not per row.
  RowTemplateCheck rowTemplateCheck_;
};

}  // namespace wardlux::app
