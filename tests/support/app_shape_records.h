#pragma once
// The shapes of JSON the app maps, as plain records: a catalog feed, the
// favourites file and the reward catalog. The mapper's tests read and write
// them, and its fuzz targets feed them arbitrary text.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace wardlux::testing::json_test {

// Stands in for a picture reference: a field the mapper must never touch.
struct Sprite {
  int handle = 7;
  bool operator==(const Sprite&) const = default;
};

// A catalog entry: Icon is not mapped.
struct Game {
  std::string Name;
  Sprite Icon;
  std::string IconUrl;
  WARDLUX_JSON(Game, Name, IconUrl)
  bool operator==(const Game&) const = default;
};

template <typename T>
struct Wrapper {
  std::vector<T> data;
  WARDLUX_JSON(Wrapper, data)
};

struct FavouriteGame {
  std::string Name;
  std::string IconUrl;
  WARDLUX_JSON(FavouriteGame, Name, IconUrl)
  bool operator==(const FavouriteGame&) const = default;
};

struct SaveData {
  std::vector<FavouriteGame> savedGames;
  WARDLUX_JSON(SaveData, savedGames)
};

struct ImageRewardData {
  std::string id;
  std::string previewUrl;
  std::int32_t requiredViews = 0;
  WARDLUX_JSON(ImageRewardData, id, previewUrl, requiredViews)
  bool operator==(const ImageRewardData&) const = default;
};

struct ImageRewardList {
  std::vector<ImageRewardData> items;
  WARDLUX_JSON(ImageRewardList, items)
};

}  // namespace wardlux::testing::json_test
