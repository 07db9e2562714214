#pragma once
// The drawing the sample ad creatives and the cross-promotion banners
// share: a product's icon, its call-to-action button, the "AD" mark, and a
// whole banner with the icon, the name and headline in block letters and
// the button, on a vertical gradient of the product's colour.

#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/result.h"
#include "engine/media/texture.h"
#include "tools/sample_content/canvas.h"
#include "tools/sample_content/paint.h"

namespace wardlux::tools {

struct BannerLook {
  const char* name;
  const char* headline;
  const char* action;
  engine::Color colour;
  engine::Color accent;
};

enum class AdMark { kNone, kShown };

// The largest whole cell, up to `most`, at which `text` fits in `room`
// pixels; whole pixels keep the letters' edges sharp.
float CellFor(std::string_view text, float room, float most);

// The product's icon: a rounded square in its accent colour with a disc
// and a ring, drawn in a box of `size` at (x, y).
void DrawIcon(Canvas& canvas, const BannerLook& look, float x, float y, float size);
void DrawButton(Canvas& canvas, const BannerLook& look, float x, float y, float width,
                float height);
// The "AD" mark every ad creative carries in its top-left corner.
void DrawAdMark(Canvas& canvas, float x, float y, float cell);
Paint VerticalGradient(engine::Color top, engine::Color bottom, float height);

// A banner of `width` x `height` pixels.
engine::Result<engine::TexturePtr> DrawBanner(const BannerLook& look, int width, int height,
                                              AdMark mark);

}  // namespace wardlux::tools
