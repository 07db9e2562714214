#pragma once
// What one favourites row does when tapped: its delete button removes the
// favourite by name, and the row itself copies the name. The two button
// listeners share one of these; it keeps its own copy of the favourite, so
// it still names the same ID after the list has changed around it, and it
// does nothing once the favourites screen is gone.

#include "app/favourites/favourite_game.h"
#include "engine/core/ref.h"

namespace wardlux::app {

class SaveToFav;

class FavouriteRowActions {
 public:
  FavouriteRowActions(FavouriteGame favourite, engine::Ref<SaveToFav> owner);

  const FavouriteGame& Favourite() const { return favourite_; }

  // The delete button's listener.
  void Delete();
  // The row button's listener.
  void Open();

 private:
  FavouriteGame favourite_;
  engine::Ref<SaveToFav> owner_;
};

}  // namespace wardlux::app
