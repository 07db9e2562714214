#pragma once
// Four corners of a drawn rectangle in screen coordinates, in the order the
// UI reports world corners: bottom-left, top-left, top-right, bottom-right of
// the rectangle before it was turned or scaled. A point of the rectangle is
// named by its fractions (s, t) along the bottom and left edges, so (0, 0) is
// corner 0 and (1, 1) corner 2; the texture coordinates of a drawn quad
// follow the same fractions.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"

namespace wardlux::engine {

struct ScreenQuad {
  std::array<Vector2, 4> corners{};

  constexpr bool operator==(const ScreenQuad&) const = default;

  static constexpr ScreenQuad FromRect(const Rect& r) {
    return {{Vector2{r.x, r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.YMax()},
             Vector2{r.XMax(), r.y}}};
  }

  // The point at fractions (s, t): bilinear in general, which for the
  // parallelograms that turned and scaled rectangles give is exact.
  constexpr Vector2 At(float s, float t) const {
    Vector2 bottom = corners[0] + (corners[3] - corners[0]) * s;
    Vector2 top = corners[1] + (corners[2] - corners[1]) * s;
    return bottom + (top - bottom) * t;
  }
  constexpr ScreenQuad Sub(float s0, float t0, float s1, float t1) const {
    return {{At(s0, t0), At(s0, t1), At(s1, t1), At(s1, t0)}};
  }

  // Whether opposite sides are parallel and equal, within a small fraction
  // of a pixel: then one affine map covers the whole quad.
  bool IsParallelogram() const {
    Vector2 d = corners[0] + corners[2] - corners[1] - corners[3];
    return std::fabs(d.x) < 1e-3f && std::fabs(d.y) < 1e-3f;
  }
  // Whether the sides run along the screen axes (no turn, no shear).
  bool IsAxisAligned() const {
    return corners[0].x == corners[1].x && corners[2].x == corners[3].x &&
           corners[0].y == corners[3].y && corners[1].y == corners[2].y;
  }

  Rect Bounds() const {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
      minX = std::min(minX, c.x);
      maxX = std::max(maxX, c.x);
      minY = std::min(minY, c.y);
      maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace wardlux::engine
