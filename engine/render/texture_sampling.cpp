// Bilinear and point reads with the texture's own wrap mode.

#include "engine/render/texture_sampling.h"

#include <cstdint>

#include <algorithm>
#include <cmath>

#include "engine/render/pixel_blend.h"

namespace wardlux::engine {
namespace {

int Fold(int value, int size, TextureWrap wrap) {
  // Most reads land inside the texture; only the others pay for a division.
  if (static_cast<unsigned>(value) < static_cast<unsigned>(size))
    return value;
  if (wrap == TextureWrap::kClamp)
    return value < 0 ? 0 : size - 1;
  int folded = value % size;
  return folded < 0 ? folded + size : folded;
}

// The texel after `folded`, one step on.
int Next(int folded, int size, TextureWrap wrap) {
  if (folded + 1 < size)
    return folded + 1;
  return wrap == TextureWrap::kClamp ? size - 1 : 0;
}

// Keeps huge or non-finite coordinates from overflowing the conversion.
float Sane(float v) {
  return std::isfinite(v) ? std::clamp(v, -1.0e7f, 1.0e7f) : 0.0f;
}

// std::floor for the sane values above, whose whole parts fit an int. The
// build targets processors without a rounding instruction, where
// std::floor is a call into the maths library, and a bilinear read takes
// two of them.
float Floor(float v) {
  const float truncated = static_cast<float>(static_cast<int>(v));
  return truncated > v ? truncated - 1.0f : truncated;
}

// The bilinear mix at texel position (x, y), premultiplied, in lanes.
std::uint64_t MixAt(const Color32* pixels, int width, int height, TextureWrap wrap, float x,
                    float y) {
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

}  // namespace

Color32 SampleTexel(const Texture* texture, Vector2 uv) {
  if (!texture)
    return {255, 255, 255, 255};
  const int width = texture->Width();
  const int height = texture->Height();
  const TextureWrap wrap = texture->Wrap();
  const float x = Sane(uv.x) * static_cast<float>(width);
  const float y = Sane(uv.y) * static_cast<float>(height);
  const int tx = Fold(static_cast<int>(Floor(x)), width, wrap);
  const int ty = Fold(static_cast<int>(Floor(y)), height, wrap);
  return texture->Pixels()[static_cast<std::size_t>(ty) * width + tx];
}

Color SampleTexture(const Texture* texture, Vector2 uv, TextureFilter filter) {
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
    mixed = MixAt(pixels, width, height, wrap, Sane(uv.x) * static_cast<float>(width),
                  Sane(uv.y) * static_cast<float>(height));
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
