#pragma once
// What the frame renderer drew in its last frame, for tests and benchmarks.

#include <cstddef>

namespace wardlux::engine {

struct FrameStats {
  std::size_t cameras = 0;
  std::size_t meshes = 0;
  std::size_t triangles = 0;
  // Widgets painted, and widgets skipped because they lay outside their
  // clip or the screen.
  std::size_t widgetsDrawn = 0;
  std::size_t widgetsSkipped = 0;
};

}  // namespace wardlux::engine
