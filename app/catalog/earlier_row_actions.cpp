/*
 * Binds a row to its list, index and screen at construction, and turns a tap into one copy of a
 * Name.
 */
#include "app/catalog/earlier_row_actions.h"

#include <utility>

namespace wardlux::app {

EarlierRowActions::EarlierRowActions(std::shared_ptr<EarlierCatalogList::GameList> items,
                                     std::int32_t itemIndex, engine::Ref<EarlierCatalogList> owner)
    : items(std::move(items)), itemIndex(itemIndex), owner(std::move(owner)) {}

void EarlierRowActions::OnItemClicked() {
  // In a list of 15, index 14 is copied and index 15 does nothing.
  if (!items || !owner || itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= items->size())
    return;
  owner->CopyToClipboard((*items)[static_cast<std::size_t>(itemIndex)].Name);
}

}  // namespace wardlux::app
