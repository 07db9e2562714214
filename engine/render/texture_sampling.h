#pragma once
// Texture reads for shaders: uv in fractions of the texture (v from the
// bottom row), texel centres at half-texel positions, coordinates outside
// 0..1 folded by the texture's wrap mode (so tiling works with repeat).
// Reading no texture gives white, as an unset texture slot does on a GPU,
// so a material without a picture shows its tint.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/math/color.h"
#include "engine/core/math/color32.h"
#include "engine/core/math/vector2.h"
#include "engine/media/texture.h"
#include "engine/render/pixel_blend.h"

namespace wardlux::engine {

enum class TextureFilter { kBilinear, kPoint };

inline Color SampleTexture(const Texture* texture, Vector2 uv,
                           TextureFilter filter = TextureFilter::kBilinear);

// The texel a point read takes, as it is stored: for a shader that asks a
// question of a texel's bytes (a mask's red above one half is a red of 128
// or more) without turning all four channels into fractions. White for no
// texture.
inline Color32 SampleTexel(const Texture* texture, Vector2 uv);

// Which texel a point read of a width x height texture takes at `uv`.
struct TexelPosition {
  int x;
  int y;
};
inline TexelPosition TexelOf(int width, int height, TextureWrap wrap, Vector2 uv);

// Shaders read textures at every pixel, so the reads are inline: a call
// per read, and its reloading of the texture's size and wrap, would cost
// as much as the read.
namespace sampling_detail {

inline int Fold(int value, int size, TextureWrap wrap) {
  // Most reads land inside the texture; only the others pay for a division.
  if (static_cast<unsigned>(value) < static_cast<unsigned>(size))
    return value;
  if (wrap == TextureWrap::kClamp)
    return value < 0 ? 0 : size - 1;
  // A tiled fill reads outside the texture at most pixels, and the
  // editor's fills are 256 texels a side: for a power of two the low bits
  // are the folded texel, negative values too, without a division.
  if ((size & (size - 1)) == 0)
    return value & (size - 1);
  int folded = value % size;
  return folded < 0 ? folded + size : folded;
}

// The texel after `folded`, one step on.
inline int Next(int folded, int size, TextureWrap wrap) {
  if (folded + 1 < size)
    return folded + 1;
  return wrap == TextureWrap::kClamp ? size - 1 : 0;
}

// Keeps huge or non-finite coordinates from overflowing the conversion.
inline float Sane(float v) {
  return std::isfinite(v) ? std::clamp(v, -1.0e7f, 1.0e7f) : 0.0f;
}

// std::floor for the sane values above, whose whole parts fit an int. The
// build targets processors without a rounding instruction, where
// std::floor is a call into the maths library, and a bilinear read takes
// two of them.
inline float Floor(float v) {
  const float truncated = static_cast<float>(static_cast<int>(v));
  return truncated > v ? truncated - 1.0f : truncated;
}

// The bilinear mix at texel position (x, y), premultiplied, in lanes.
[[gnu::always_inline]] inline std::uint64_t MixAt(const Color32* pixels, int width, int height,
                                                  TextureWrap wrap, float x, float y) {
  // Bilinear weights in 1/256ths: the texels have 8 bits, so finer weights
  // would not show.
  const float fx = x - 0.5f;
  const float fy = y - 0.5f;
  const float x0f = Floor(fx);
  const float y0f = Floor(fy);
  const std::uint32_t wx = static_cast<std::uint32_t>((fx - x0f) * 256.0f);
  const std::uint32_t wy = static_cast<std::uint32_t>((fy - y0f) * 256.0f);
  const int x0 = Fold(static_cast<int>(x0f), width, wrap);
  const int y0 = Fold(static_cast<int>(y0f), height, wrap);
  // Clamping below the first texel reads it on both sides.
  const int x1 = x0f < 0 && wrap == TextureWrap::kClamp ? 0 : Next(x0, width, wrap);
  const int y1 = y0f < 0 && wrap == TextureWrap::kClamp ? 0 : Next(y0, height, wrap);
  const Color32* row0 = pixels + static_cast<std::size_t>(y0) * width;
  const Color32* row1 = pixels + static_cast<std::size_t>(y1) * width;
  return lanes::MixBilinear(row0[x0], row0[x1], row1[x0], row1[x1], wx, wy);
}

}  // namespace sampling_detail

[[gnu::always_inline]] inline TexelPosition TexelOf(int width, int height, TextureWrap wrap,
                                                    Vector2 uv) {
  const float x = sampling_detail::Sane(uv.x) * static_cast<float>(width);
  const float y = sampling_detail::Sane(uv.y) * static_cast<float>(height);
  return {sampling_detail::Fold(static_cast<int>(sampling_detail::Floor(x)), width, wrap),
          sampling_detail::Fold(static_cast<int>(sampling_detail::Floor(y)), height, wrap)};
}

[[gnu::always_inline]] inline Color32 SampleTexel(const Texture* texture, Vector2 uv) {
  if (!texture)
    return {255, 255, 255, 255};
  const int width = texture->Width();
  const TexelPosition at = TexelOf(width, texture->Height(), texture->Wrap(), uv);
  return texture->Pixels()[static_cast<std::size_t>(at.y) * width + at.x];
}

[[gnu::always_inline]] inline Color SampleTexture(const Texture* texture, Vector2 uv,
                                                  TextureFilter filter) {
  if (!texture)
    return Color::White();
  if (filter == TextureFilter::kPoint)
    return SampleTexel(texture, uv).ToColor();
  const int width = texture->Width();
  const int height = texture->Height();
  const TextureWrap wrap = texture->Wrap();
  const Color32* pixels = texture->Pixels().data();
  std::uint64_t mixed = 0;
  if (width == 1 && height == 1) {
    // A colour fill: four reads of its one texel, wherever the point is.
    mixed = lanes::MixBilinear(pixels[0], pixels[0], pixels[0], pixels[0], 0, 0);
  } else {
    mixed = sampling_detail::MixAt(pixels, width, height, wrap,
                                   sampling_detail::Sane(uv.x) * static_cast<float>(width),
                                   sampling_detail::Sane(uv.y) * static_cast<float>(height));
  }
  const float r = static_cast<float>(mixed & 0xFFFF);
  const float g = static_cast<float>((mixed >> 16) & 0xFFFF);
  const float b = static_cast<float>((mixed >> 32) & 0xFFFF);
  const float a = static_cast<float>(mixed >> 48);
  constexpr float kToUnit = 1.0f / 255.0f;
  // Four opaque texels mix to an alpha of exactly 255.
  if (a >= 255)
    return {r * kToUnit, g * kToUnit, b * kToUnit, 1};
  if (a <= 0)
    return Color::Clear();
  const float inverse = 1.0f / a;
  return {std::min(r * inverse, 1.0f), std::min(g * inverse, 1.0f), std::min(b * inverse, 1.0f),
          a * kToUnit};
}

}  // namespace wardlux::engine
