// What a text adds to the frame's draw list: one glyph run in its
// rectangle.

#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/ui/graphic_placement.h"

namespace wardlux::engine {

void Text::AddDrawItems(const GraphicPlacement& placement, DrawList& list) const {
  GlyphRun run;
  run.quad = placement.quad;
  run.localSize = placement.localSize;
  run.text = text_;
  run.fontSize = fontSize_;
  run.weight = Bold() ? FontWeight::kBold : FontWeight::kRegular;
  run.lineSpacing = lineSpacing_;
  run.anchor = alignment_;
  run.wrap = wrap_ == TextWrap::kWrap ? LineWrap::kWord : LineWrap::kNone;
  run.overflow =
      overflow_ == TextOverflow::kEllipsis ? LineOverflow::kEllipsis : LineOverflow::kOverflow;
  run.boxClip = overflow_ == TextOverflow::kClip ? BoxClip::kToBox : BoxClip::kNone;
  run.color = DisplayColor();
  list.AddGlyphRun(run, placement.clip);
}

}  // namespace wardlux::engine
