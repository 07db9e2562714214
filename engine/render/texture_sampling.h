#pragma once
// Texture reads for shaders: uv in fractions of the texture (v from the
// bottom row), texel centres at half-texel positions, coordinates outside
// 0..1 folded by the texture's wrap mode (so tiling works with repeat).
// Reading no texture gives white, as an unset texture slot does on a GPU,
// so a material without a picture shows its tint.

#include "engine/core/math/color.h"
#include "engine/core/math/color32.h"
#include "engine/core/math/vector2.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

enum class TextureFilter { kBilinear, kPoint };

Color SampleTexture(const Texture* texture, Vector2 uv,
                    TextureFilter filter = TextureFilter::kBilinear);

// The texel a point read takes, as it is stored: for a shader that asks a
// question of a texel's bytes (a mask's red above one half is a red of 128
// or more) without turning all four channels into fractions. White for no
// texture.
Color32 SampleTexel(const Texture* texture, Vector2 uv);

}  // namespace wardlux::engine
