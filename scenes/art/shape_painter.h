#pragma once
// Draws the app's interface pictures (buttons, icons, the logo) in code, so
// that they are crisp at any size and need no committed picture files. A
// shape is a function telling whether a point lies inside; the painter
// covers each pixel with 4 x 4 samples for smooth edges.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace wardlux::scenes {

// Coordinates run from 0 to 1 across the picture, y upwards.
using Shape = std::function<bool(float x, float y)>;

class ShapePainter {
 public:
  ShapePainter(int width, int height, std::string name);

  // Covers the picture's pixels inside `shape` with `color` (source over).
  ShapePainter& Fill(const Shape& shape, engine::Color color);
  // Fills with a colour that depends on the point, e.g. a gradient.
  ShapePainter& Fill(const Shape& shape,
                     const std::function<engine::Color(float x, float y)>& color);

  engine::TexturePtr GetTexture() const { return texture_; }
  engine::SpritePtr MakeSprite(engine::Vector2 pivot = {0.5f, 0.5f}) const;

 private:
  engine::TexturePtr texture_;
};

// Basic shapes in picture coordinates.
namespace shapes {
Shape Everything();
Shape Circle(float cx, float cy, float radius);
Shape Ring(float cx, float cy, float outer, float inner);
Shape RoundedBox(float x0, float y0, float x1, float y1, float radius);
Shape Polygon(std::vector<engine::Vector2> points);
// A stroke of `width` along the segment from a to b, with round ends.
Shape Segment(engine::Vector2 a, engine::Vector2 b, float width);
Shape Union(std::vector<Shape> parts);
Shape Minus(Shape shape, Shape cut);
}  // namespace shapes

}  // namespace wardlux::scenes
