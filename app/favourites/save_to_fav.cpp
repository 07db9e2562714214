#include "app/favourites/save_to_fav.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/favourites/favourite_row_actions.h"
#include "app/services/audio_manager.h"
#include "app/services/copy_id.h"
#include "app/shell/child_widget.h"
#include "app/shell/list_near_end.h"
#include "app/shell/shown_picture_size.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/calendar.h"
#include "engine/media/sprite.h"
#include "engine/net/http_client.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace wardlux::app {

void SaveToFav::OnCreate() {
  instance = this;
}

void SaveToFav::OnStart() {
  StartTask(LoadSavedItems());
}

engine::SceneObject* SaveToFav::RowOf(std::size_t index) const {
  return index < rows_.size() ? rows_[index].Get() : nullptr;
}

void SaveToFav::MatchRowsToList() {
  rows_.resize(favItems.size());
}

FavouritesFile& SaveToFav::File() {
  if (!file_)
    file_.emplace(FilePath(), GetLog(), GetRuntime().Services().Find<engine::Calendar>());
  return *file_;
}

engine::Task SaveToFav::LoadSavedItems() {
  FavouritesFile& file = File();
  FavouritesFile::Contents contents = file.Load();
  switch (contents.state) {
    case FavouritesFile::State::kMissing:
      GetLog().Warning("JSON file does not exist: " + file.Path().string());
      co_return;
    case FavouritesFile::State::kDamaged:
      // The list starts empty, but the file is not lost: the next save keeps
      // it aside before writing a new one.
      co_return;
    case FavouritesFile::State::kCannotRead:
      // Said once here rather than at every add and remove, which all work
      // on the list in memory only.
      GetLog().Error("The favourites file " + file.Path().string() + " could not be read (" +
                     contents.reason +
                     "); it is left as it is, and changes to the favourites are not saved in "
                     "this run");
      co_return;
    case FavouritesFile::State::kRead:
      break;
  }
  favItems = std::move(contents.favourites);
  rows_.assign(favItems.size(), nullptr);
  StartTask(LoadPage(currentPage));
}

void SaveToFav::SaveList() {
  FavouritesFile& file = File();
  if (!file.MaySave())
    return;
  engine::Status saved = file.Save(favItems);
  if (!saved.Ok())
    GetLog().Error("The favourites could not be saved: " + saved.ErrorMessage());
}

void SaveToFav::SaveItemToMyList(const std::string& name, const std::string& iconUrl) {
  if (AudioManager::instance)
    AudioManager::instance->PlayMult();
  MatchRowsToList();
  favItems.insert(favItems.begin(), Game{name, iconUrl});
  rows_.insert(rows_.begin(), nullptr);
  // A failed write must not leave the screen and the list disagreeing: the
  // favourite stays and gets its row, and the next save that succeeds
  // writes it with the rest. An atomic write leaves the old file whole.
  SaveList();
  BuiltRow built = CreateRow(favItems.front());
  if (!built.row)
    return;
  rows_.front() = built.row;
  // From the list's copy: `iconUrl` may refer into a list that has moved.
  StartTask(LoadImage(favItems.front().IconUrl, built.image));
  built.row->SetAsFirstSibling();
}

void SaveToFav::RemoveItem(const std::string& itemName) {
  MatchRowsToList();
  auto found = std::find_if(favItems.begin(), favItems.end(),
                            [&](const Game& game) { return game.Name == itemName; });
  if (found == favItems.end())
    return;
  std::size_t index = static_cast<std::size_t>(found - favItems.begin());
  engine::Ref<engine::SceneObject> row = rows_[index];
  favItems.erase(found);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  // A failed write while removing does not undo the removal: the favourite
  // is gone from the screen and from memory, and the file keeps the old
  // list until the next save. The failure is logged so it is not silent.
  SaveList();
  // The entry's own row, if one was built; a favourite still waiting for
  // its page has none, and nothing else is touched.
  if (row)
    GetRuntime().Destroy(*row);
}

SaveToFav::BuiltRow SaveToFav::CreateRow(const Game& favourite) {
  if (!savedItemPrefab || !savedItemsContentPanel)
    return {};
  engine::SceneObject& row =
      GetRuntime().Instantiate(*savedItemPrefab, &savedItemsContentPanel->Owner());
  engine::Image* image = ChildWidget<engine::Image>(row, 0);
  engine::Text* text = ChildWidget<engine::Text>(row, 1);
  engine::Button* remove = ChildWidget<engine::Button>(row, 2);
  engine::Button* open = row.GetComponent<engine::Button>();
  rowTemplateCheck_.Check(GetLog(), *savedItemPrefab,
                          {{"image at child 0", image != nullptr},
                           {"text at child 1", text != nullptr},
                           {"delete button at child 2", remove != nullptr},
                           {"button on the row itself", open != nullptr}});

  BuiltRow built{&row, image};
  if (text)
    text->SetText(favourite.Name);
  auto actions = std::make_shared<FavouriteRowActions>(favourite, engine::Ref<SaveToFav>(this));
  if (remove)
    remove->OnClick().AddListener([actions] { actions->Delete(); });
  if (open)
    open->OnClick().AddListener([actions] { actions->Open(); });
  return built;
}

std::optional<std::size_t> SaveToFav::FirstWithoutRow() const {
  for (std::size_t i = 0; i < favItems.size(); ++i) {
    if (!RowOf(i))
      return i;
  }
  return std::nullopt;
}

// A page builds rows for the next favourites that have none yet, in list
// order, at most kPageSize of them, appending each row. Favourites added
// since earlier pages got their rows at the top when they were added, and
// removed ones took theirs with them, so cutting pages by position would
// show some favourites twice and skip others; cutting by "has no row yet"
// shows each exactly once. With an unchanged list this is exactly entries
// page x 10 to page x 10 + 9. `page` itself only counts pages asked for.
engine::Task SaveToFav::LoadPage([[maybe_unused]] std::int32_t page) {
  isLoadingPage = true;
  for (int built = 0; built < kPageSize; ++built) {
    MatchRowsToList();
    std::optional<std::size_t> index = FirstWithoutRow();
    if (!index)
      break;
    Game favourite = favItems[*index];
    BuiltRow row = CreateRow(favourite);
    if (!row.row)
      break;
    rows_[*index] = row.row;
    co_await StartTask(LoadImage(favourite.IconUrl, row.image));
  }
  isLoadingPage = false;
}

engine::Task SaveToFav::LoadImage(std::string imageUrl, engine::Ref<engine::Image> targetImage) {
  // At the size the row shows it, so a huge picture costs a row no more
  // than a small one.
  const engine::LayoutRect* shownRect =
      targetImage ? targetImage->Owner().GetComponent<engine::LayoutRect>() : nullptr;
  const engine::PictureFit shown =
      shownRect ? ShownPictureSize(*shownRect, shownRect->Owner()) : engine::PictureFit{};
  engine::HttpRequestPtr request =
      GetRuntime().Services().Get<engine::HttpClient>().GetPicture(imageUrl, shown);
  co_await request;
  if (request->Succeeded()) {
    // The row may have been deleted while its picture was on the way; the
    // picture then has nowhere to go.
    if (targetImage && request->Texture()) {
      targetImage->SetSprite(
          engine::Sprite::WholeTexture(request->Texture(), engine::Vector2{0, 0}));
    }
  } else {
    GetLog().Error("Failed to load image: " + imageUrl + " Error: " + request->ErrorText());
  }
  request->Release();
}

void SaveToFav::OnScroll() {
  if (isLoadingPage)
    return;
  if (!IsNearEnd())
    return;
  currentPage = currentPage + 1;
  StartTask(LoadPage(currentPage));
}

bool SaveToFav::IsNearEnd() const {
  if (!savedItemsContentPanel)
    return false;
  return IsListNearEnd(GetRuntime(), *savedItemsContentPanel, scrollThreshold);
}

void SaveToFav::CopyToClipboard(const std::string& name) {
  if (AudioManager::instance)
    AudioManager::instance->PlayClick();
  CopyIdToClipboard(GetRuntime(), name);
}

}  // namespace wardlux::app
