#pragma once
// The editor's overlay pictures: 256 x 256 stickers and logos on a
// transparent ground, with anti-aliased edges, a translucent drop shadow
// and a sticker's white border, so that placing one over a fill shows
// every kind of alpha (none, partial, full).

#include <vector>

#include "engine/core/result.h"
#include "tools/editor_assets/named_picture.h"

namespace wardlux::tools {

inline constexpr int kOverlaySize = 256;

// star_badge, heart, lightning, smiley and wardlux_logo, in that order,
// each for overlays/<name>.png.
engine::Result<std::vector<NamedPicture>> DrawOverlayStickers();

}  // namespace wardlux::tools
