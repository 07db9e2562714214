#pragma once
// The editor's fill textures: 256 x 256 opaque RGBA pictures that tile with
// repeat wrapping (the left column continues the right one, the top row the
// bottom one), because the part shader repeats a fill five times across a
// part and the bake reads fills modulo their size. Every pattern repeats a
// whole number of times across the picture, and the noisy ones (camouflage,
// denim) use noise whose lattice repeats after exactly 256 pixels.

#include <vector>

#include "engine/core/result.h"
#include "tools/editor_assets/named_picture.h"

namespace wardlux::tools {

inline constexpr int kFillTextureSize = 256;

// stripes, checks, dots, camouflage, denim, plaid and waves, in that order,
// each for textures/<name>.png.
engine::Result<std::vector<NamedPicture>> DrawFillTextures();

}  // namespace wardlux::tools
