#pragma once
// The size of a framebuffer in whole pixels, as a frame drawn at a render
// scale needs it.

namespace wardlux::engine {

struct FrameSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const FrameSize&) const = default;
};

}  // namespace wardlux::engine
