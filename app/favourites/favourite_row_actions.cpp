/*
 * Passes a row's taps to the favourites screen by copied name, not by row position.
 */
#include "app/favourites/favourite_row_actions.h"

#include <utility>

#include "app/favourites/save_to_fav.h"

namespace wardlux::app {

FavouriteRowActions::FavouriteRowActions(FavouriteGame favourite, engine::Ref<SaveToFav> owner)
    : favourite_(std::move(favourite)), owner_(std::move(owner)) {}

void FavouriteRowActions::Delete() {
  // RemoveItem looks the name up afresh, so a favourite already gone changes nothing.
  if (owner_)
    owner_->RemoveItem(favourite_.Name);
}

void FavouriteRowActions::Open() {
  if (owner_)
    owner_->CopyToClipboard(favourite_.Name);
}

}  // namespace wardlux::app
