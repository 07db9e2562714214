#pragma once
// How a text is laid out in its rectangle.

#include "engine/core/math/alignment.h"

namespace wardlux::engine {

// The point of the rectangle the text's block sits at: one of the nine
// points of an alignment.
using TextAnchor = Alignment;

// kWord breaks lines at spaces to fit the width, and inside a word only
// when the word alone is wider than the rectangle.
enum class LineWrap { kNone, kWord };

// What happens to text that does not fit: kOverflow draws it past the
// rectangle, kTruncate drops the lines below the rectangle, kEllipsis drops
// them too and ends the last shown line (or, without wrapping, each line
// that is too wide) with "…".
enum class LineOverflow { kOverflow, kTruncate, kEllipsis };

struct TextStyle {
  // The font size in pixels of the layout (the em size).
  int pixelSize = 14;
  // A multiple of the font's own line height.
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::kUpperLeft;
  LineWrap wrap = LineWrap::kWord;
  LineOverflow overflow = LineOverflow::kOverflow;
};

}  // namespace wardlux::engine
