#pragma once
// A picture being drawn for the sample content: straight-alpha float RGBA
// pixels, top row first, with anti-aliased filling of shapes. ToTexture
// hands the result over in the engine's layout (bottom row first), ready
// for the PNG encoder.

#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/result.h"
#include "engine/media/texture.h"
#include "tools/sample_content/paint.h"
#include "tools/sample_content/shape.h"

namespace wardlux::tools {

class Canvas {
 public:
  Canvas(int width, int height, engine::Color background);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Blends `paint` over the picture wherever `shape` covers it, by how much
  // of each pixel it covers (four sub-rows, exact coverage along each).
  void Fill(const Shape& shape, const Paint& paint);
  void Fill(const Shape& shape, engine::Color color) { Fill(shape, SolidPaint(color)); }

  engine::Result<engine::TexturePtr> ToTexture() const;

 private:
  void Blend(int x, int y, engine::Color source, float coverage);

  int width_;
  int height_;
  std::vector<engine::Color> pixels_;
};

}  // namespace wardlux::tools
