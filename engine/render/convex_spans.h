#pragma once
// Turns a convex polygon in screen coordinates into horizontal runs of
// covered pixels. A pixel is covered when its centre lies inside. A centre
// exactly on an edge belongs to the polygon only when that edge is a left
// edge or a bottom edge, so two polygons that share an edge never both
// cover the pixels on it and nothing is blended twice where quads meet. The
// edge bounds are computed from the edge's own end points in a form that is
// exactly negated for the neighbour's reversed edge, which is what makes the
// split exact rather than nearly so.

#include <algorithm>
#include <cmath>

#include "engine/core/math/vector2.h"
#include "engine/render/pixel_rect.h"

namespace wardlux::engine {

// More than any polygon the painter builds (a square cut by two lines).
inline constexpr int kMaxPolygonVertices = 12;

// std::ceil(x) for an x strictly between two whole numbers of the int
// range: the build has no rounding instruction, so std::ceil is a call,
// and the rows of a thin triangle make two of them each.
inline float CeilBetween(float x) {
  const int truncated = static_cast<int>(x);
  return static_cast<float>(truncated + (static_cast<float>(truncated) < x ? 1 : 0));
}

// max(ceil(x), clipLeft) and min(ceil(x), clipRight) wherever they can
// leave a span, and a value that leaves none where they cannot (x past
// the far side of the clip, or not a number).
inline float SpanBegin(float x, float clipLeft, float clipRight) {
  if (x > clipLeft)
    return x < clipRight ? CeilBetween(x) : clipRight;
  return x <= clipLeft ? clipLeft : clipRight;
}

inline float SpanEnd(float x, float clipLeft, float clipRight) {
  if (x < clipRight)
    return x > clipLeft ? CeilBetween(x) : clipLeft;
  return x >= clipRight ? clipRight : clipLeft;
}

// Calls span(y, xBegin, xEnd) for each screen row y from bottom to top that
// the polygon covers inside `clip`, with the covered columns xBegin to
// xEnd - 1. Degenerate or non-finite polygons cover nothing.
template <typename SpanFunction>
void ForEachConvexSpan(const Vector2* vertices, int count, const PixelRect& clip,
                       SpanFunction&& span) {
  if (count < 3 || count > kMaxPolygonVertices || clip.Empty())
    return;
  float twiceArea = 0;
  float minY = vertices[0].y;
  float maxY = vertices[0].y;
  for (int i = 0; i < count; ++i) {
    const Vector2& p = vertices[i];
    const Vector2& q = vertices[i + 1 == count ? 0 : i + 1];
    twiceArea += p.x * q.y - q.x * p.y;
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  if (!std::isfinite(twiceArea) || twiceArea == 0)
    return;
  // The inside is where every edge function is positive; a clockwise
  // polygon has its functions negated, which is exact.
  float orientation = twiceArea > 0 ? 1.0f : -1.0f;
  float a[kMaxPolygonVertices];
  float b[kMaxPolygonVertices];
  float c[kMaxPolygonVertices];
  for (int i = 0; i < count; ++i) {
    const Vector2& p = vertices[i];
    const Vector2& q = vertices[i + 1 == count ? 0 : i + 1];
    a[i] = (p.y - q.y) * orientation;
    b[i] = (q.x - p.x) * orientation;
    c[i] = (p.x * q.y - q.x * p.y) * orientation;
  }
  float rowBegin = std::max(std::ceil(minY - 0.5f), static_cast<float>(clip.y0));
  float rowEnd = std::min(std::ceil(maxY - 0.5f), static_cast<float>(clip.y1));
  const float clipLeft = static_cast<float>(clip.x0);
  const float clipRight = static_cast<float>(clip.x1);
  for (int y = static_cast<int>(rowBegin); y < static_cast<int>(rowEnd); ++y) {
    const float centreY = static_cast<float>(y) + 0.5f;
    // Bounds on the pixel centre's x: low inclusive, high exclusive.
    float low = -INFINITY;
    float high = INFINITY;
    for (int i = 0; i < count; ++i) {
      // A horizontal edge is the polygon's top or bottom, so the row range
      // above already holds the rule for it exactly (a centre on the bottom
      // edge in, on the top edge out); its edge function would only add the
      // rounding of b * y + c, which can shut the row out on both sides of
      // an edge two quads share. A repeated vertex (an edge of no length)
      // bounds nothing either.
      if (a[i] == 0)
        continue;
      const float k = b[i] * centreY + c[i];
      if (a[i] > 0) {
        low = std::max(low, -k / a[i]);
      } else {
        high = std::min(high, -k / a[i]);
      }
    }
    const float begin = SpanBegin(low - 0.5f, clipLeft, clipRight);
    const float end = SpanEnd(high - 0.5f, clipLeft, clipRight);
    if (begin < end)
      span(y, static_cast<int>(begin), static_cast<int>(end));
  }
}

}  // namespace wardlux::engine
