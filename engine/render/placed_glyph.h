#pragma once
// A glyph placed by a text layout, at its pen position on its line's
// baseline, in pixels of the layout from its rectangle's lower-left corner.

#include "engine/render/glyph.h"

namespace wardlux::engine {

struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  // The pen position: x from the rectangle's left edge, baseline from its
  // bottom edge.
  float x = 0;
  float baseline = 0;
};

}  // namespace wardlux::engine
