/*
 * Turns shapes into antialiased pixels and supplies the basic shapes and the ways to combine them.
 * A painter either takes a finished texture from the shelf or creates a clear one, and each Fill
 * blends onto what the earlier fills left, so their order matters. Fill narrows its work to the
 * pixels within the shape's bounds, counts the samples inside, and mixes in the colour by that
 * count. Bounds that are too small would cut a shape off, so each combining function must derive
 * them from its parts.
 */
#include "scenes/art/shape_painter.h"

#include <algorithm>
#include <cmath>

#include "scenes/art/art_shelf.h"

namespace wardlux::scenes {

namespace {

constexpr int kSamples = 4;
// How far a shape's rectangle reaches past its exact extent: far more than
// rounding can ever move a point across an edge, far less than a pixel.
constexpr float kBoundsMargin = 1e-3f;

// The first pixel (of `size`) that may hold a sample at or after `edge`,
// and the pixel after the last that may hold one at or before it.
int FirstPixelFrom(float edge, int size) {
  // Written as a negated test so that minus infinity, the bound of an unbounded shape, and NaN
  // both start at pixel 0.
  if (!(edge > 0))
    return 0;
  // One pixel is given away as slack: edge 0.25 of 128 gives 32 - 1 = 31. The clamp comes before
  // the cast because converting an infinite float to int is undefined.
  return static_cast<int>(std::clamp(std::floor(edge * static_cast<float>(size)) - 1.0f, 0.0f,
                                     static_cast<float>(size)));
}

int PixelEndAt(float edge, int size) {
  if (!(edge < 1))
    return size;
  // The end is exclusive: edge 0.75 of 128 gives 96 + 1 = 97. Minus infinity, from an empty union,
  // clamps to 0.
  return static_cast<int>(std::clamp(std::ceil(edge * static_cast<float>(size)) + 1.0f, 0.0f,
                                     static_cast<float>(size)));
}

ShapeBounds Around(float x0, float y0, float x1, float y1) {
  return ShapeBounds{x0, y0, x1, y1}.Grown(kBoundsMargin);
}

}  // namespace

ShapePainter::ShapePainter(int width, int height, std::string name)
    : ShapePainter(width, height, std::move(name), nullptr) {}

ShapePainter::ShapePainter(int width, int height, std::string name, const ArtShelf* shelf) {
  if (shelf) {
    texture_ = shelf->Find(name, width, height);
    painted_ = texture_ != nullptr;
  }
  // `name` is moved only here, after the lookup has used it. The new texture is white with zero
  // alpha, so pixels no fill reaches stay clear.
  if (!painted_) {
    texture_ = engine::Texture::Create(width, height, engine::Color32{255, 255, 255, 0}).Value();
    texture_->SetName(std::move(name));
    texture_->SetWrap(engine::TextureWrap::kClamp);
  }
}

ShapePainter& ShapePainter::Fill(const Shape& shape, engine::Color color) {
  return Fill(shape, [color](float, float) { return color; });
}

ShapePainter& ShapePainter::Fill(const Shape& shape,
                                 const std::function<engine::Color(float, float)>& color) {
  // A shelf picture already contains its fills. Blending them again would harden soft edges: alpha
  // 0.5 over 0.5 gives 0.75.
  if (painted_)
    return *this;
  const int width = texture_->Width();
  const int height = texture_->Height();
  // Pixels none of whose samples can be inside are left as they are, as
  // they would be after every sample said no.
  const ShapeBounds& bounds = shape.Bounds();
  const int xBegin = FirstPixelFrom(bounds.x0, width);
  const int xEnd = PixelEndAt(bounds.x1, width);
  const int yBegin = FirstPixelFrom(bounds.y0, height);
  const int yEnd = PixelEndAt(bounds.y1, height);
  // An empty union gives begin = width and end = 0, which would be an invalid range for the
  // std::fill below. An empty range of rows simply skips the loop.
  if (xBegin >= xEnd)
    return *this;
  inside_.assign(static_cast<std::size_t>(width), 0);
  for (int y = yBegin; y < yEnd; ++y) {
    // A row of samples at a time, so a shape is asked along one line
    // after the other; the counts are the same in any order.
    std::fill(inside_.begin() + xBegin, inside_.begin() + xEnd, 0);
    for (int sy = 0; sy < kSamples; ++sy) {
      // Samples sit at 0.125, 0.375, 0.625 and 0.875 of a pixel, so none falls on a pixel's
      // border. `v` stays the same across the row, which lets a polygon reuse its crossings.
      float v = (static_cast<float>(y) + (sy + 0.5f) / kSamples) / static_cast<float>(height);
      for (int x = xBegin; x < xEnd; ++x) {
        int inside = 0;
        for (int sx = 0; sx < kSamples; ++sx) {
          float u = (static_cast<float>(x) + (sx + 0.5f) / kSamples) / static_cast<float>(width);
          inside += shape(u, v) ? 1 : 0;
        }
        inside_[static_cast<std::size_t>(x)] += inside;
      }
    }
    for (int x = xBegin; x < xEnd; ++x) {
      const int inside = inside_[static_cast<std::size_t>(x)];
      if (inside == 0)
        continue;
      float coverage = static_cast<float>(inside) / (kSamples * kSamples);
      // The colour is asked for once, at the pixel's centre; only the shape is sampled 16 times.
      // With 12 samples inside, coverage is 0.75.
      engine::Color source =
          color((x + 0.5f) / static_cast<float>(width), (y + 0.5f) / static_cast<float>(height));
      float alpha = source.a * coverage;
      engine::Color below = texture_->GetPixel(x, y).ToColor();
      float outAlpha = alpha + below.a * (1 - alpha);
      auto mix = [&](float s, float d) {
        // Colours are stored without alpha multiplied in, so each is weighted by its alpha and the
        // sum divided by the result's. White at 0.5 over black at 0.5 gives 0.5 / 0.75 = 0.67. The
        // test avoids dividing by zero when both are clear.
        return outAlpha > 0 ? (s * alpha + d * below.a * (1 - alpha)) / outAlpha : 0.0f;
      };
      texture_->SetPixel(
          x, y,
          engine::Color32::FromColor(engine::Color(mix(source.r, below.r), mix(source.g, below.g),
                                                   mix(source.b, below.b), outAlpha)));
    }
  }
  return *this;
}

engine::SpritePtr ShapePainter::MakeSprite(engine::Vector2 pivot) const {
  return engine::Sprite::WholeTexture(texture_, pivot);
}

namespace shapes {

Shape Everything() {
  return [](float, float) { return true; };
}

Shape Circle(float cx, float cy, float radius) {
  return {[=](float x, float y) {
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
          },
          Around(cx - radius, cy - radius, cx + radius, cy + radius)};
}

Shape Ring(float cx, float cy, float outer, float inner) {
  return {[=](float x, float y) {
            float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d <= outer * outer && d >= inner * inner;
          },
          Around(cx - outer, cy - outer, cx + outer, cy + outer)};
}

Shape RoundedBox(float x0, float y0, float x1, float y1, float radius) {
  return {[=](float x, float y) {
            if (x < x0 || x > x1 || y < y0 || y > y1)
              return false;
            // Distance past the corner centres, zero between them. In a unit box with radius 0.2,
            // (0.05, 0.05) gives 0.045 > 0.04 and is outside. Radius 0 gives square corners.
            float dx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
            float dy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
            return dx * dx + dy * dy <= radius * radius;
          },
          Around(x0, y0, x1, y1)};
}

// The test keeps its last line's crossings and changes them even when called through a const
// Shape, so one Shape must not be tested by two threads at once.
Shape Polygon(std::vector<engine::Vector2> points) {
  ShapeBounds extent{0, 0, 0, 0};
  if (!points.empty()) {
    extent = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const engine::Vector2& p : points) {
      extent = {std::min(extent.x0, p.x), std::min(extent.y0, p.y), std::max(extent.x1, p.x),
                std::max(extent.y1, p.y)};
    }
  }
  // The even-odd test along the line through y: where each edge that
  // crosses the line crosses it depends on y alone, so it is worked out
  // once for the samples of a line, by the same arithmetic.
  struct Line {
    // NaN equals nothing, so the first call always works out its crossings.
    float y = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> crossings;
  };
  return {[points = std::move(points), line = Line{}](float x, float y) mutable {
            if (!(y == line.y)) {
              line.y = y;
              line.crossings.clear();
              // `j` trails `i` and starts at the last point, which closes the outline. With no
              // points the loop never runs and nothing is inside.
              for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const engine::Vector2& a = points[i];
                const engine::Vector2& b = points[j];
                // Treating a point at exactly `y` as below counts a shared corner consistently and
                // skips level edges, so the division is never by zero.
                if ((a.y > y) != (b.y > y))
                  line.crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
              }
            }
            bool inside = false;
            for (float crossing : line.crossings) {
              // With crossings at 0.30 and 0.84, x = 0.5 flips once and is inside; x = 0.2 flips
              // twice and is outside.
              if (x < crossing)
                inside = !inside;
            }
            return inside;
          },
          Around(extent.x0, extent.y0, extent.x1, extent.y1)};
}

Shape Segment(engine::Vector2 a, engine::Vector2 b, float width) {
  const float half = width / 2;
  return {[=](float x, float y) {
            engine::Vector2 ab = b - a;
            engine::Vector2 ap = engine::Vector2(x, y) - a;
            // Clamping to the ends makes them round. The small floor lets a segment with a equal
            // to b become a dot instead of dividing by zero.
            float t = std::clamp(
                engine::Vector2::Dot(ap, ab) / std::max(engine::Vector2::Dot(ab, ab), 1e-9f), 0.0f,
                1.0f);
            engine::Vector2 closest = a + ab * t;
            engine::Vector2 d = engine::Vector2(x, y) - closest;
            return engine::Vector2::Dot(d, d) <= width * width * 0.25f;
          },
          Around(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
                 std::max(a.y, b.y) + half)};
}

Shape Union(std::vector<Shape> parts) {
  // Starts inside out, so the first part sets the bounds and an empty union covers no pixels. One
  // unbounded part makes the whole unbounded.
  ShapeBounds all{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                  -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  for (const Shape& part : parts) {
    const ShapeBounds& b = part.Bounds();
    all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1),
           std::max(all.y1, b.y1)};
  }
  return {[parts = std::move(parts)](float x, float y) {
            for (const Shape& part : parts) {
              if (part(x, y))
                return true;
            }
            return false;
          },
          all};
}

Shape Minus(Shape shape, Shape cut) {
  // Cutting never adds points, so the first shape's bounds still hold. They are copied before the
  // shape is moved into the test.
  const ShapeBounds bounds = shape.Bounds();
  return {[shape = std::move(shape), cut = std::move(cut)](float x, float y) {
            return shape(x, y) && !cut(x, y);
          },
          bounds};
}

}  // namespace shapes

}  // namespace wardlux::scenes
