// The whole-factor choice of a picture's reduction.

#include "engine/media/picture_fit.h"

#include <algorithm>

namespace wardlux::engine {

int ReductionFactor(std::uint64_t width, std::uint64_t height, const PictureFit& fit) {
  if (fit.KeepsWholePicture() || width == 0 || height == 0)
    return 1;
  const auto shownWidth = static_cast<std::uint64_t>(fit.width);
  const auto shownHeight = static_cast<std::uint64_t>(fit.height);
  // The largest factor that leaves both sides at least their shown size...
  std::uint64_t factor = std::min(width / shownWidth, height / shownHeight);
  // ...and at least the one that brings both under twice that size.
  factor = std::max(factor, (width + 2 * shownWidth - 1) / (2 * shownWidth));
  factor = std::max(factor, (height + 2 * shownHeight - 1) / (2 * shownHeight));
  factor = std::clamp<std::uint64_t>(factor, 1, std::max(width, height));
  return static_cast<int>(std::min<std::uint64_t>(factor, 1u << 30));
}

}  // namespace wardlux::engine
