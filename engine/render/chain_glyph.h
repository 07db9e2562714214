#pragma once
// A glyph as a font chain found it: the rendered glyph and the index in the
// chain of the face it came from, which says whether two glyphs may kern.

#include <cstdint>

#include "engine/render/glyph.h"

namespace wardlux::engine {

struct ChainGlyph {
  const Glyph* glyph = nullptr;
  std::uint32_t face = 0;
};

}  // namespace wardlux::engine
