// Building the run table from the right end of each row.

#include "engine/media/texel_runs.h"

#include <algorithm>

namespace wardlux::engine {

// Fills each row from right to left, so that a texel's run follows from its right neighbour's in
// one pass; with any rows, the width must be at least 1.
void TexelRuns::Build(std::span<const Color32> pixels, int width, int height) {
  width_ = width;
  height_ = height;
  runs_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const Color32* row = pixels.data() + static_cast<std::size_t>(y) * width;
    std::uint8_t* runs = runs_.data() + static_cast<std::size_t>(y) * width;
    runs[width - 1] = 1;
    for (int x = width - 2; x >= 0; --x) {
      // Colours A A B give 2, 1, 1. A run stays at 255 rather than wrapping to 0 in its byte.
      runs[x] = row[x] == row[x + 1] ? static_cast<std::uint8_t>(std::min(runs[x + 1] + 1, kMaxRun))
                                     : std::uint8_t{1};
    }
  }
}

}  // namespace wardlux::engine
