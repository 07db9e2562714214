#pragma once
// A view of an 8-bit coverage picture (0 = empty, 255 = fully covered), top
// row first as FreeType renders glyphs. The painter draws it in a colour.

#include <cstdint>

namespace wardlux::engine {

struct CoverageBitmap {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  // Bytes from one row to the next.
  int pitch = 0;

  bool Empty() const { return data == nullptr || width <= 0 || height <= 0; }
};

}  // namespace wardlux::engine
