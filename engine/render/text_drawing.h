#pragma once
// Draws a laid-out text. The placement says where the layout's rectangle
// lands on screen: the screen point of its lower-left corner and the screen
// vectors of one layout pixel along its x and y axes. An unturned, unscaled
// placement blits each glyph's coverage at whole pixels (pen positions and
// baselines are rounded, as hinted glyphs expect); any other placement
// draws each glyph as a turned or scaled quad. Colour glyphs (emoji) are
// drawn in their own colours at the text's opacity.

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/render/painter.h"
#include "engine/render/text_layout.h"

namespace wardlux::engine {

struct TextPlacement {
  Vector2 origin;
  Vector2 axisX{1, 0};
  Vector2 axisY{0, 1};
};

void DrawText(Painter& painter, const TextLayout& layout, const TextPlacement& placement,
              const Color& color);

}  // namespace wardlux::engine
