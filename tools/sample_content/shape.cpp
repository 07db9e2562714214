// Shape builders. Every contour ends up wound the same way, so the
// rasterizer's non-zero rule draws a union even where strokes overlap.

#include "tools/sample_content/shape.h"

#include <cmath>
#include <numbers>

namespace wardlux::tools {
namespace {

// Builds shapes as lists of contours whose last point joins the first. The simple builders compute
// their points and pass them through Polygon, which gives each contour a non-negative signed area;
// strokes are put together from several such contours with Add. Scaled orients its contours again,
// because scaling can mirror them.
constexpr int kCircleSegments = 48;

// Shoelace formula, with the modulo supplying the closing edge. The points (0,0), (2,0), (2,1),
// (0,1) sum to 4 and give 2; the reverse order gives -2.
float SignedArea(const std::vector<engine::Vector2>& points) {
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const engine::Vector2& a = points[i];
    const engine::Vector2& b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

std::vector<engine::Vector2> Oriented(std::vector<engine::Vector2> points) {
  if (SignedArea(points) < 0) {
    std::vector<engine::Vector2> reversed(points.rbegin(), points.rend());
    return reversed;
  }
  return points;
}

// Both ends are included, so this appends segments + 1 points. The segment count must not be zero,
// as it is a divisor.
void AddArc(std::vector<engine::Vector2>& points, engine::Vector2 centre, float radiusX,
            float radiusY, float from, float to, int segments) {
  for (int i = 0; i <= segments; ++i) {
    float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back({centre.x + radiusX * std::cos(angle), centre.y + radiusY * std::sin(angle)});
  }
}

}  // namespace

Shape Shape::Polygon(std::vector<engine::Vector2> points) {
  Shape shape;
  shape.contours.push_back(Oriented(std::move(points)));
  return shape;
}

Shape Shape::Rectangle(float x, float y, float width, float height) {
  return Polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

// Four quarter arcs of seven points each; the straight sides arise where one arc's end joins the
// next one's start. The radius should not exceed half the shorter side, or the corner centres pass
// each other.
Shape Shape::RoundedRectangle(float x, float y, float width, float height, float radius) {
  constexpr float kPi = std::numbers::pi_v<float>;
  std::vector<engine::Vector2> points;
  AddArc(points, {x + width - radius, y + radius}, radius, radius, -kPi / 2, 0, 6);
  AddArc(points, {x + width - radius, y + height - radius}, radius, radius, 0, kPi / 2, 6);
  AddArc(points, {x + radius, y + height - radius}, radius, radius, kPi / 2, kPi, 6);
  AddArc(points, {x + radius, y + radius}, radius, radius, kPi, 3 * kPi / 2, 6);
  return Polygon(std::move(points));
}

Shape Shape::Ellipse(engine::Vector2 centre, float radiusX, float radiusY) {
  constexpr float kPi = std::numbers::pi_v<float>;
  std::vector<engine::Vector2> points;
  // Stops one step short of the full turn: 48 points 7.5 degrees apart, without repeating the
  // first.
  AddArc(points, centre, radiusX, radiusY, 0, 2 * kPi * (kCircleSegments - 1) / kCircleSegments,
         kCircleSegments - 1);
  return Polygon(std::move(points));
}

Shape Shape::EllipseSegment(engine::Vector2 centre, float radiusX, float radiusY, float from,
                            float to) {
  std::vector<engine::Vector2> points;
  // The closing edge is the chord between the two ends, not a pair of lines through the centre.
  AddArc(points, centre, radiusX, radiusY, from, to, kCircleSegments / 2);
  return Polygon(std::move(points));
}

Shape Shape::Line(engine::Vector2 from, engine::Vector2 to, float width) {
  engine::Vector2 direction = to - from;
  float length = direction.Length();
  // A line without length has no direction to divide by, so it becomes a square dot as wide as the
  // stroke.
  if (length == 0) {
    return Rectangle(from.x - width / 2, from.y - width / 2, width, width);
  }
  // Both ends are extended by half the width: from (0,0) to (10,0) with width 2 covers x from -1
  // to 11 and y from -1 to 1.
  engine::Vector2 along = direction / length * (width / 2);
  engine::Vector2 across{-along.y, along.x};
  return Polygon(
      {from - along + across, to + along + across, to + along - across, from - along - across});
}

Shape Shape::Polyline(const std::vector<engine::Vector2>& points, float width) {
  Shape shape;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    engine::Vector2 direction = points[i + 1] - points[i];
    float length = direction.Length();
    // Repeated points would divide by zero here; the circles below still cover them.
    if (length == 0) {
      continue;
    }
    engine::Vector2 across = engine::Vector2{-direction.y, direction.x} / length * (width / 2);
    shape.Add(Polygon(
        {points[i] + across, points[i + 1] + across, points[i + 1] - across, points[i] - across}));
  }
  // A circle on every point rounds the joints and ends. A single point thus draws a dot, and an
  // empty list an empty shape.
  for (const engine::Vector2& point : points) {
    shape.Add(Ellipse(point, width / 2, width / 2));
  }
  return shape;
}

Shape Shape::Outline(const std::vector<engine::Vector2>& points, float width) {
  std::vector<engine::Vector2> closed = points;
  if (!points.empty()) {
    closed.push_back(points.front());
  }
  return Polyline(closed, width);
}

Shape& Shape::Add(const Shape& other) {
  contours.insert(contours.end(), other.contours.begin(), other.contours.end());
  return *this;
}

Shape Shape::Scaled(float scaleX, float scaleY, engine::Vector2 offset) const {
  Shape scaled;
  for (const auto& contour : contours) {
    std::vector<engine::Vector2> points;
    points.reserve(contour.size());
    for (const engine::Vector2& point : contour) {
      points.push_back({offset.x + point.x * scaleX, offset.y + point.y * scaleY});
    }
    // A negative factor on just one axis mirrors the contour and reverses its winding, which would
    // cut holes where contours overlap.
    scaled.contours.push_back(Oriented(std::move(points)));
  }
  return scaled;
}

}  // namespace wardlux::tools
