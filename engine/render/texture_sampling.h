#pragma once
// Texture reads for shaders: uv in fractions of the texture (v from the
// bottom row), texel centres at half-texel positions, coordinates outside
// 0..1 folded by the texture's wrap mode (so tiling works with repeat).
// Reading no texture gives white, as an unset texture slot does on a GPU,
// so a material without a picture shows its tint.

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

enum class TextureFilter { kBilinear, kPoint };

Color SampleTexture(const Texture* texture, Vector2 uv,
                    TextureFilter filter = TextureFilter::kBilinear);

}  // namespace wardlux::engine
