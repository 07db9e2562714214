#pragma once
// The reward catalog's records: one entry per picture, in display order,
// and the root record the loader maps the catalog onto. The catalog file
// itself is a bare JSON array; the loader wraps it as {"items": ...}.
// Members are matched by exact name, others ignored, and a missing one
// leaves its field empty (no text, 0).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace wardlux::app {

struct ImageRewardData {
  // Names the progress key, the saved files and the analytics parameter.
  std::string id;
  // Absolute; the full picture is at the same URL with every ".png"
  // replaced by "_full.png".
  std::string previewUrl;
  // Rewarded views that unlock the picture; 0 or less is unlocked.
  std::int32_t requiredViews = 0;
  WARDLUX_JSON(ImageRewardData, id, previewUrl, requiredViews)
};

struct ImageRewardList {
  std::vector<ImageRewardData> items;
  WARDLUX_JSON(ImageRewardList, items)
};

}  // namespace wardlux::app
