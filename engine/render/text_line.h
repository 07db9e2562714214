#pragma once
// One line of a text layout: which placed glyphs it holds and where it sits.

#include <cstddef>

namespace wardlux::engine {

struct TextLine {
  // The line's glyphs in Glyphs(): first and count (glyphs without pixels,
  // such as spaces, are left out).
  std::size_t first = 0;
  std::size_t count = 0;
  // Where the line starts after alignment, its width, and its baseline.
  float left = 0;
  float width = 0;
  float baseline = 0;
};

}  // namespace wardlux::engine
