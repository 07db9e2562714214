#pragma once
// One rendered glyph at one pixel size: its anti-aliased coverage bitmap,
// or for a glyph of a colour font (an emoji) its colour picture, and where
// it sits relative to the pen on the baseline.

#include <cstdint>
#include <vector>

#include "engine/media/texture.h"
#include "engine/render/coverage_bitmap.h"

namespace wardlux::engine {

struct Glyph {
  // The glyph's index in its font; 0 is the font's missing-glyph box.
  std::uint32_t index = 0;
  // From the pen to the bitmap's left column, and from the baseline up to
  // its top row, in pixels.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // How far the pen moves after this glyph, in pixels (fractional).
  float advance = 0;
  // width x height coverage values, top row first; empty for a colour
  // glyph.
  std::vector<std::uint8_t> coverage;
  // A colour glyph's width x height picture, drawn in its own colours
  // whatever the text's colour (only the text's opacity applies).
  TexturePtr color;

  CoverageBitmap Bitmap() const { return {coverage.data(), width, height, width}; }
};

}  // namespace wardlux::engine
