#pragma once
// What the frame renderer drew in its last frame, for tests and benchmarks.

#include <cstddef>

namespace wardlux::engine {

struct FrameStats {
  std::size_t cameras = 0;
  std::size_t meshes = 0;
  std::size_t triangles = 0;
  // 2D items painted, and items skipped because they lay outside their clip
  // or the screen (those the list's maker left out included).
  std::size_t itemsDrawn = 0;
  std::size_t itemsSkipped = 0;
};

}  // namespace wardlux::engine
