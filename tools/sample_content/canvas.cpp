// A scanline rasterizer: for each of four sub-rows of a pixel row, the
// crossings of the shape's edges are sorted and the spans inside (non-zero
// winding) add their exact horizontal coverage to the row. That is both
// smooth and fast enough to draw a template-sized picture in a few
// milliseconds.

#include "tools/sample_content/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wardlux::tools {
namespace {

// Fill walks a shape's rows, gathers Crossing records where edges meet each sub-row, sorts them,
// and lets AddSpan add the spans between them to one row of coverage. Blend then mixes the paint
// into pixels_ by that coverage, and ToTexture converts the finished pixels. Each sub-row adds at
// most 1 / kSubRows to a pixel, so a fully covered pixel sums to 1. Fills apply in call order,
// later ones over earlier ones.
constexpr int kSubRows = 4;

// winding is 1 for an edge going down the picture and -1 for one going up. Sorting looks at x
// alone; crossings at the same x may come in either order, since the span between them has no
// width and AddSpan drops it.
struct Crossing {
  float x;
  int winding;
  bool operator<(const Crossing& other) const { return x < other.x; }
};

// Adds the length of [from, to) inside each pixel, times weight. With from 1.25, to 3.5 and weight
// 0.25, pixel 1 gains 0.1875, pixel 2 gains 0.25 and pixel 3 gains 0.125.
void AddSpan(std::vector<float>& cover, float from, float to, float weight) {
  const float width = static_cast<float>(cover.size());
  from = std::clamp(from, 0.0f, width);
  to = std::clamp(to, 0.0f, width);
  // A span wholly outside the row clamps to an empty one and ends here. Past this point from is
  // below width, so first is a valid index.
  if (to <= from) {
    return;
  }
  int first = static_cast<int>(from);
  int last = static_cast<int>(to);
  if (first == last) {
    cover[first] += (to - from) * weight;
    return;
  }
  cover[first] += (static_cast<float>(first + 1) - from) * weight;
  for (int i = first + 1; i < last; ++i) {
    cover[i] += weight;
  }
  // A span reaching the right border has last equal to the row's size; there is no such pixel and
  // its share would be zero.
  if (last < static_cast<int>(cover.size())) {
    cover[last] += (to - static_cast<float>(last)) * weight;
  }
}

}  // namespace

Canvas::Canvas(int width, int height, engine::Color background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

// Source-over blending for straight alpha. There is no bounds check: Fill clips x and y first.
// Half coverage of an opaque colour over a clear pixel gives alpha 0.5 with the source colour
// undimmed, because the channels are divided by outAlpha.
void Canvas::Blend(int x, int y, engine::Color source, float coverage) {
  engine::Color& target = pixels_[static_cast<size_t>(y) * width_ + x];
  float alpha = source.a * std::min(coverage, 1.0f);
  if (alpha <= 0) {
    return;
  }
  float outAlpha = alpha + target.a * (1 - alpha);
  if (outAlpha <= 0) {
    return;
  }
  auto channel = [&](float s, float t) {
    return (s * alpha + t * target.a * (1 - alpha)) / outAlpha;
  };
  // The new colour is built whole before the assignment, so every channel still reads the old
  // target.a.
  target = {channel(source.r, target.r), channel(source.g, target.g), channel(source.b, target.b),
            outAlpha};
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
  // These starting values are reversed on purpose: a shape without points leaves firstRow at
  // height_, past lastRow, and the row loop does not run.
  float top = static_cast<float>(height_);
  float bottom = 0;
  for (const auto& contour : shape.contours) {
    for (const engine::Vector2& point : contour) {
      top = std::min(top, point.y);
      bottom = std::max(bottom, point.y);
    }
  }
  const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
  const int lastRow = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
  std::vector<float> cover(static_cast<size_t>(width_));
  std::vector<Crossing> crossings;
  for (int row = firstRow; row <= lastRow; ++row) {
    std::fill(cover.begin(), cover.end(), 0.0f);
    float left = static_cast<float>(width_);
    float right = 0;
    for (int sub = 0; sub < kSubRows; ++sub) {
      // Samples at the middle of each sub-row: row + 0.125, 0.375, 0.625 and 0.875.
      const float y = static_cast<float>(row) + (static_cast<float>(sub) + 0.5f) / kSubRows;
      crossings.clear();
      for (const auto& contour : shape.contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
          const engine::Vector2& a = contour[i];
          const engine::Vector2& b = contour[(i + 1) % contour.size()];
          // An end exactly on the sample line counts as above it. An outline passing through a
          // vertex is thus counted once, and horizontal edges are skipped, which keeps the
          // division below from dividing by zero.
          if ((a.y <= y) == (b.y <= y)) {
            continue;
          }
          float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
          crossings.push_back({x, b.y > a.y ? 1 : -1});
        }
      }
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].winding;
        // Overlapping parts of one shape are added once here, so a translucent paint does not
        // darken where they overlap. A contour running the opposite way inside another brings the
        // sum back to 0 and leaves a hole.
        if (winding != 0) {
          AddSpan(cover, crossings[i].x, crossings[i + 1].x, 1.0f / kSubRows);
          left = std::min(left, crossings[i].x);
          right = std::max(right, crossings[i + 1].x);
        }
      }
    }
    // left and right are unclamped crossings, so they are limited to the row here. If no span was
    // found, from is width_ and the loop is skipped.
    const int from = std::max(0, static_cast<int>(std::floor(left)));
    const int to = std::min(width_ - 1, static_cast<int>(std::ceil(right)));
    for (int x = from; x <= to; ++x) {
      if (cover[x] > 0) {
        Blend(x, row, paint(static_cast<float>(x) + 0.5f, static_cast<float>(row) + 0.5f),
              cover[x]);
      }
    }
  }
}

engine::Result<engine::TexturePtr> Canvas::ToTexture() const {
  std::vector<engine::Color32> pixels;
  pixels.reserve(pixels_.size());
  for (int row = height_ - 1; row >= 0; --row) {
    for (int x = 0; x < width_; ++x) {
      engine::Color color = pixels_[static_cast<size_t>(row) * width_ + x];
      // Fully transparent pixels get one colour, so edges fade to nothing
      // without leaving stray colour bits for the encoder to carry.
      pixels.push_back(color.a <= 0 ? engine::Color32{} : engine::Color32::FromColor(color));
    }
  }
  return engine::Texture::FromPixels(width_, height_, std::move(pixels));
}

}  // namespace wardlux::tools
