#pragma once
// One favourite as the favourites file stores it: the outfit or item ID and
// the absolute URL of its picture. A record of its own, apart from the
// catalog's entry (app/catalog/game.h), which also carries a downloaded icon;
// SaveToFav knows it as SaveToFav::Game.

#include <string>

#include "engine/json/json.h"

namespace wardlux::app {

struct FavouriteGame {
  std::string Name;
  std::string IconUrl;
  WARDLUX_JSON(FavouriteGame, Name, IconUrl)

  bool operator==(const FavouriteGame&) const = default;
};

}  // namespace wardlux::app
