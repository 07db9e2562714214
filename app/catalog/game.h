#pragma once
// One catalog entry: the outfit or item ID (shown and copied), its icon once
// downloaded, and the absolute URL of that icon. A plain value record; the
// mapper fills Name and IconUrl from a feed and never touches Icon.

#include <string>

#include "engine/json/json.h"
#include "engine/media/sprite.h"

namespace wardlux::app {

struct Game {
  std::string Name;
  engine::SpritePtr Icon;
  std::string IconUrl;
  WARDLUX_JSON(Game, Name, IconUrl)
};

}  // namespace wardlux::app
