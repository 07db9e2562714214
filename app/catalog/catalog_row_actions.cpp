#include "app/catalog/catalog_row_actions.h"

#include <utility>

#include "app/favourites/save_to_fav.h"

namespace wardlux::app {

CatalogRowActions::CatalogRowActions(std::shared_ptr<LoadItems::GameList> items,
                                     std::int32_t itemIndex, engine::Ref<LoadItems> owner)
    : items(std::move(items)), itemIndex(itemIndex), owner(std::move(owner)) {}

const Game* CatalogRowActions::Entry() const {
  if (!items || itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= items->size()) {
    return nullptr;
  }
  return &(*items)[static_cast<std::size_t>(itemIndex)];
}

void CatalogRowActions::OnFavoriteToggled(bool isOn) {
  if (!isOn)
    return;
  const Game* entry = Entry();
  SaveToFav* store = SaveToFav::instance.Get();
  // The screen expects the favourites store in every scene that shows it;
  // without one the switch-on has nowhere to go.
  if (!entry || !store)
    return;
  store->SaveItemToMyList(entry->Name, entry->IconUrl);
}

void CatalogRowActions::OnItemClicked() {
  const Game* entry = Entry();
  if (!entry || !owner)
    return;
  owner->CopyToClipboard(entry->Name);
}

}  // namespace wardlux::app
