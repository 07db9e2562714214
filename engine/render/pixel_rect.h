#pragma once
// A rectangle of whole pixels in screen coordinates (origin at the lower-left
// corner): columns x0 to x1 - 1 and rows y0 to y1 - 1. Clip rectangles are
// kept in this form so that the rasterizers compare integers.

#include <algorithm>
#include <cmath>

#include "engine/core/math/rect.h"

namespace wardlux::engine {

struct PixelRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  constexpr bool operator==(const PixelRect&) const = default;
  constexpr bool Empty() const { return x1 <= x0 || y1 <= y0; }
  constexpr int Width() const { return x1 - x0; }
  constexpr int Height() const { return y1 - y0; }

  constexpr PixelRect Intersect(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    if (r.Empty())
      return {r.x0, r.y0, r.x0, r.y0};
    return r;
  }

  // The pixels whose centres lie inside `rect` (left and bottom edges
  // inclusive, right and top exclusive), the same rule the polygon
  // rasterizer applies, so a clip and a quad of the same rectangle agree.
  static PixelRect Covering(const Rect& rect) {
    auto edge = [](float v) {
      float e = std::ceil(v - 0.5f);
      if (std::isnan(e))
        return 0;
      // Keeps absurd coordinates from overflowing the conversion.
      return static_cast<int>(std::clamp(e, -1.0e8f, 1.0e8f));
    };
    PixelRect r{edge(rect.x), edge(rect.y), edge(rect.x + rect.width), edge(rect.y + rect.height)};
    if (r.Empty())
      return {r.x0, r.y0, r.x0, r.y0};
    return r;
  }
};

}  // namespace wardlux::engine
