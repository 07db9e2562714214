#pragma once
// The root record of "savedGames.json": the favourites, newest first. The
// file is this record in the mapper's compact form, e.g.
// {"savedGames":[{"Name":"B","IconUrl":"..."},{"Name":"A","IconUrl":"..."}]}

#include <vector>

#include "app/favourites/favourite_game.h"
#include "engine/json/json.h"

namespace wardlux::app {

struct SaveData {
  std::vector<FavouriteGame> savedGames;
  WARDLUX_JSON(SaveData, savedGames)
};

}  // namespace wardlux::app
