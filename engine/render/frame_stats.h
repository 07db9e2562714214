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
  // Items left as the last frame painted them, in rows nothing changed in,
  // and the rows painted this time (all of them unless the framebuffer
  // still held the last frame).
  std::size_t itemsKept = 0;
  std::size_t rowsRepainted = 0;
};

}  // namespace wardlux::engine
