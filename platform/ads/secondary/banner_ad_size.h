#pragma once
// The room a banner may take, in density-independent pixels, and where on
// the screen it goes.

#include <algorithm>

namespace wardlux::platform::secondary {

struct BannerAdSize {
  int width = 0;
  int height = 0;

  // An inline banner: as wide as `width`, and as tall as the ad needs but
  // no taller than `maxHeight`. The loaded creative is fitted into it.
  static BannerAdSize InlineSize(int width, int maxHeight) {
    return {std::max(0, width), std::max(0, maxHeight)};
  }
};

enum class AdPosition { kBottomCenter };

}  // namespace wardlux::platform::secondary
