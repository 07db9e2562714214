#pragma once
// Draws the app's interface pictures (buttons, icons, the logo) in code, so
// that they are crisp at any size and need no committed picture files. A
// shape is a function telling whether a point lies inside; the painter
// covers each pixel with 4 x 4 samples for smooth edges.
//
// The basic shapes also know a rectangle that holds every point inside
// them, a little larger than they are so that rounding never puts an
// inside point beyond it. The painter asks about no sample outside it, and
// a union asks each part only about points inside the part's own: the
// pictures come out exactly as if every sample had been asked about, in
// far less time. A shape made from a plain function has no such rectangle.

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace wardlux::scenes {

// Coordinates run from 0 to 1 across the picture, y upwards.
struct ShapeBounds {
  float x0 = -std::numeric_limits<float>::infinity();
  float y0 = -std::numeric_limits<float>::infinity();
  float x1 = std::numeric_limits<float>::infinity();
  float y1 = std::numeric_limits<float>::infinity();

  bool Holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  // Grown by `margin` on every side.
  ShapeBounds Grown(float margin) const {
    return {x0 - margin, y0 - margin, x1 + margin, y1 + margin};
  }
};

class Shape {
 public:
  using Test = std::function<bool(float x, float y)>;

  Shape() = default;
  // Any function of a point: unbounded.
  template <typename F>
  requires(!std::is_same_v<std::decay_t<F>, Shape> && std::is_invocable_r_v<bool, F&, float, float>)
      Shape(F test)
      : test_(std::move(test)) {}
  // `bounds` must hold every point the test takes in.
  Shape(Test test, ShapeBounds bounds) : test_(std::move(test)), bounds_(bounds) {}

  bool operator()(float x, float y) const { return bounds_.Holds(x, y) && test_(x, y); }
  const ShapeBounds& Bounds() const { return bounds_; }

 private:
  Test test_;
  ShapeBounds bounds_;
};

class ArtShelf;

class ShapePainter {
 public:
  ShapePainter(int width, int height, std::string name);
  // A painter whose picture, when `shelf` holds it at this size, is the
  // shelf's, painted ahead of time: its fills then change nothing.
  ShapePainter(int width, int height, std::string name, const ArtShelf* shelf);

  // Covers the picture's pixels inside `shape` with `color` (source over).
  ShapePainter& Fill(const Shape& shape, engine::Color color);
  // Fills with a colour that depends on the point, e.g. a gradient.
  ShapePainter& Fill(const Shape& shape,
                     const std::function<engine::Color(float x, float y)>& color);

  engine::TexturePtr GetTexture() const { return texture_; }
  engine::SpritePtr MakeSprite(engine::Vector2 pivot = {0.5f, 0.5f}) const;

 private:
  engine::TexturePtr texture_;
  bool painted_ = false;
  // Samples inside, per pixel of the row being painted.
  std::vector<int> inside_;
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
