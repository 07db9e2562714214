#pragma once
// The colour picture of a glyph from a colour bitmap font (an emoji font):
// FreeType hands over its bitmap at the font's one fixed size as BGRA,
// top row first, with premultiplied alpha; the text wants it at the line's
// size as a texture (RGBA, straight alpha, bottom row first). Each pixel
// of the result averages the part of the bitmap it covers, so shrinking a
// 128-pixel emoji to a 20-pixel line keeps it smooth rather than picking
// every sixth pixel.

#include <cstdint>

#include "engine/media/texture.h"

namespace wardlux::engine {

struct BgraBitmap {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  // Bytes from one row to the next; negative when the rows are stored
  // bottom row first.
  int pitch = 0;
};

// None for an empty bitmap or size.
TexturePtr ScaleColorGlyph(const BgraBitmap& bitmap, int width, int height);

}  // namespace wardlux::engine
