#pragma once
// Stores one colour into a run of pixels. A plain loop stores a pixel at a
// time, which leaves most of a full-screen fill's time on the table; this
// one stores four pixels at a time as one 16-byte copy, which compilers
// turn into a single vector store on every target that has them.

#include <cstddef>
#include <cstring>

#include "engine/core/math/color32.h"

namespace wardlux::engine {

inline void FillPixels(Color32* dst, std::size_t count, Color32 value) {
  const Color32 block[4] = {value, value, value, value};
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4)
    std::memcpy(dst + i, block, sizeof block);
  for (; i < count; ++i)
    dst[i] = value;
}

}  // namespace wardlux::engine
