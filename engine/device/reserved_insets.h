#pragma once
// Screen space that something drawn over the app keeps for itself, such as
// a banner in a bottom slot: the app's safe-area root leaves it free, so no
// row or button of the app ends up underneath. A runtime service; whoever
// draws in the reserved space sets it, and the root reads it every frame.
// The version goes up on every change, so a reader tells a change from a
// steady value without comparing floats.

#include <cstdint>

namespace wardlux::engine {

class ReservedInsets {
 public:
  // Screen pixels above the screen's bottom edge; 0 when nothing is kept.
  float Bottom() const { return bottom_; }
  void SetBottom(float pixels) {
    if (pixels == bottom_)
      return;
    bottom_ = pixels < 0 ? 0 : pixels;
    ++version_;
  }
  std::uint64_t Version() const { return version_; }

 private:
  float bottom_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace wardlux::engine
