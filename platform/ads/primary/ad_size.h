#pragma once
// Ad sizes in density-independent pixels, and the anchored adaptive banner
// size: the full width asked for, at a height that grows with it, as a
// phone's ads SDK picks one for a banner anchored to the screen's edge.

namespace wardlux::platform::primary {

struct AdSize {
  // Asks for the width of the whole screen.
  static constexpr int kFullWidth = -1;

  int width = 0;
  int height = 0;

  bool operator==(const AdSize&) const = default;
};

// For a screen `screenWidthDp` x `screenHeightDp` in the current
// orientation: `width` (or the screen's, for kFullWidth) at a height of
// 50 dp per 320 dp of width, at least 50 dp and at most 90 dp or 15% of the
// screen's height, whichever is less, though never under 50 dp.
AdSize AnchoredAdaptiveBannerSize(int width, int screenWidthDp, int screenHeightDp);

}  // namespace wardlux::platform::primary
