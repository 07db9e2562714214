#pragma once
// Outlines for the sample art: closed polygons in picture coordinates (x to
// the right, y downwards, in pixels). A shape is the union of its contours;
// curves are approximated by enough straight edges to look round at the
// sizes drawn.

#include <vector>

#include "engine/core/math/vector2.h"

namespace wardlux::tools {

struct Shape {
  std::vector<std::vector<engine::Vector2>> contours;

  static Shape Polygon(std::vector<engine::Vector2> points);
  static Shape Rectangle(float x, float y, float width, float height);
  static Shape RoundedRectangle(float x, float y, float width, float height, float radius);
  static Shape Ellipse(engine::Vector2 centre, float radiusX, float radiusY);
  // The part of an ellipse from angle `from` to `to` (radians, 0 pointing
  // right, growing clockwise on screen), closed by its chord.
  static Shape EllipseSegment(engine::Vector2 centre, float radiusX, float radiusY, float from,
                              float to);
  // A straight stroke of the given width with square ends.
  static Shape Line(engine::Vector2 from, engine::Vector2 to, float width);
  // Strokes along the points, each joint rounded by a small disc.
  static Shape Polyline(const std::vector<engine::Vector2>& points, float width);
  // Strokes around the closed outline of `points`.
  static Shape Outline(const std::vector<engine::Vector2>& points, float width);

  // Adds the other shape's contours.
  Shape& Add(const Shape& other);
  // Maps unit coordinates (0..1) to a box of the given size at an offset.
  Shape Scaled(float scaleX, float scaleY, engine::Vector2 offset = {}) const;
};

}  // namespace wardlux::tools
