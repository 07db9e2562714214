#pragma once
// A text on the screen: a UTF-8 string set in a box with its style. The
// renderer lays the glyphs out at the pixel size the box is shown at, so
// text stays crisp at any scale, and draws them.

#include <string_view>

#include "engine/core/math/alignment.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/render/font_set.h"
#include "engine/render/screen_quad.h"
#include "engine/render/text_style.h"

namespace wardlux::engine {

// Whether the text is cut at its box's edges besides its own overflow.
enum class BoxClip { kNone, kToBox };

struct GlyphRun {
  // The box in screen pixels, and its size in its own units, in which the
  // font size is measured.
  ScreenQuad quad;
  Vector2 localSize;
  // Lives at least until the list is drawn.
  std::string_view text;
  int fontSize = 14;
  FontWeight weight = FontWeight::kRegular;
  float lineSpacing = 1.0f;
  Alignment anchor = Alignment::kUpperLeft;
  LineWrap wrap = LineWrap::kWord;
  LineOverflow overflow = LineOverflow::kOverflow;
  BoxClip boxClip = BoxClip::kNone;
  Color color = Color::White();

  // The same text (compared by its characters) set the same way.
  bool operator==(const GlyphRun&) const = default;
};

}  // namespace wardlux::engine
