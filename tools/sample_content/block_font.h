#pragma once
// A blocky 5 x 7 capital-letter font for the words drawn into the sample ad
// creatives. Drawn from shapes rather than a font file, so the pictures come
// out the same on every machine, whatever fonts it has.

#include <string_view>

#include "engine/core/math/color.h"
#include "tools/sample_content/canvas.h"

namespace wardlux::tools {

// The width of `text` drawn with cells of `cell` pixels: six cells a
// letter (five and a gap), less the last gap.
float BlockTextWidth(std::string_view text, float cell);

// Draws `text` with its top-left corner at (x, y). Capital letters, digits,
// space and "!+-.:" are drawn; any other character leaves a blank.
void DrawBlockText(Canvas& canvas, std::string_view text, float x, float y, float cell,
                   engine::Color color);

// The same, centred on `centreX`.
void DrawCentredBlockText(Canvas& canvas, std::string_view text, float centreX, float y, float cell,
                          engine::Color color);

}  // namespace wardlux::tools
