/*
 * Works out a banner's height from its width and clamps it to limits that depend on the screen's
 * height.
 */
#include "platform/ads/primary/ad_size.h"

#include <algorithm>
#include <cmath>

namespace wardlux::platform::primary {

AdSize AnchoredAdaptiveBannerSize(int width, int screenWidthDp, int screenHeightDp) {
  constexpr int kMinHeight = 50;
  constexpr int kMaxHeight = 90;
  const int shownWidth = std::max(0, width == AdSize::kFullWidth ? screenWidthDp : width);
  const int tallest =
      std::max(kMinHeight, std::min(kMaxHeight, static_cast<int>(screenHeightDp * 0.15)));
  // On an 800 x 400 dp screen the full width gives 125 here, cut to 60 below.
  const int height = static_cast<int>(std::lround(shownWidth * 50.0 / 320.0));
  return {shownWidth, std::clamp(height, kMinHeight, tallest)};
}

}  // namespace wardlux::platform::primary
