#pragma once
// The editor's fill textures: 256 x 256 opaque RGBA pictures that tile with
// repeat wrapping (the left column continues the right one, the top row the
// bottom one), because the part shader repeats a fill five times across a
// part and the bake reads fills modulo their size. Every pattern repeats a
// whole number of times across the picture, and the noisy ones (camouflage,
// denim) use noise whose lattice repeats after exactly 256 pixels.

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::tools {

inline constexpr int kFillTextureSize = 256;

struct FillTexture {
  // The file's stem: textures/<name>.png.
  std::string name;
  engine::TexturePtr texture;
};

// stripes, checks, dots, camouflage, denim, plaid and waves, in that order.
engine::Result<std::vector<FillTexture>> DrawFillTextures();

}  // namespace wardlux::tools
