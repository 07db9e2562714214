// What a text adds to the frame's draw list: one glyph run in its
// rectangle.

#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic_placement.h"

namespace wardlux::engine {

void Text::NoteBoundsChange() {
  if (HasOwner())
    Owner().NoteSubtreeChange();
}

Rect Text::ShownBounds(const GraphicPlacement& placement) const {
  Rect bounds = placement.quad.Bounds();
  if (overflow_ != TextOverflow::kOverflow || !(placement.localSize.y > 0))
    return bounds;
  // Screen pixels per unit of the rectangle's height give the size the
  // text is shown at; the renderer lets it reach twice that past the box.
  const ScreenQuad& quad = placement.quad;
  const float scale = (quad.corners[1] - quad.corners[0]).Length() / placement.localSize.y;
  const float margin = 2.0f * static_cast<float>(fontSize_) * scale;
  if (!std::isfinite(margin))
    return bounds;
  return {bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin,
          bounds.height + 2 * margin};
}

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
