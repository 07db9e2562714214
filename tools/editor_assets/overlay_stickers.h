#pragma once
// The editor's overlay pictures: 256 x 256 stickers and logos on a
// transparent ground, with anti-aliased edges, a translucent drop shadow
// and a sticker's white border, so that placing one over a fill shows
// every kind of alpha (none, partial, full).

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::tools {

inline constexpr int kOverlaySize = 256;

struct OverlaySticker {
  // The file's stem: overlays/<name>.png.
  std::string name;
  engine::TexturePtr texture;
};

// star_badge, heart, lightning, smiley and wardlux_logo, in that order.
engine::Result<std::vector<OverlaySticker>> DrawOverlayStickers();

}  // namespace wardlux::tools
