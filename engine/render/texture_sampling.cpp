// Bilinear and point reads with the texture's own wrap mode.

#include "engine/render/texture_sampling.h"

#include <algorithm>
#include <cmath>

namespace wardlux {
namespace {

int Fold(int value, int size, TextureWrap wrap) {
  if (wrap == TextureWrap::kClamp)
    return std::clamp(value, 0, size - 1);
  int folded = value % size;
  return folded < 0 ? folded + size : folded;
}

// Keeps huge or non-finite coordinates from overflowing the conversion.
float Sane(float v) {
  return std::isfinite(v) ? std::clamp(v, -1.0e7f, 1.0e7f) : 0.0f;
}

}  // namespace

Color SampleTexture(const Texture* texture, Vector2 uv, TextureFilter filter) {
  if (!texture)
    return Color::White();
  const int width = texture->Width();
  const int height = texture->Height();
  const TextureWrap wrap = texture->Wrap();
  const Color32* pixels = texture->Pixels().data();
  const float x = Sane(uv.x) * static_cast<float>(width);
  const float y = Sane(uv.y) * static_cast<float>(height);
  if (filter == TextureFilter::kPoint) {
    const int tx = Fold(static_cast<int>(std::floor(x)), width, wrap);
    const int ty = Fold(static_cast<int>(std::floor(y)), height, wrap);
    return pixels[static_cast<std::size_t>(ty) * width + tx].ToColor();
  }
  const float fx = x - 0.5f;
  const float fy = y - 0.5f;
  const float x0f = std::floor(fx);
  const float y0f = std::floor(fy);
  const float wx = fx - x0f;
  const float wy = fy - y0f;
  const int x0 = Fold(static_cast<int>(x0f), width, wrap);
  const int x1 = Fold(static_cast<int>(x0f) + 1, width, wrap);
  const int y0 = Fold(static_cast<int>(y0f), height, wrap);
  const int y1 = Fold(static_cast<int>(y0f) + 1, height, wrap);
  const Color32 texels[4] = {pixels[static_cast<std::size_t>(y0) * width + x0],
                             pixels[static_cast<std::size_t>(y0) * width + x1],
                             pixels[static_cast<std::size_t>(y1) * width + x0],
                             pixels[static_cast<std::size_t>(y1) * width + x1]};
  const float weights[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
  // Premultiplied interpolation, so transparent texels do not darken
  // their opaque neighbours.
  float r = 0, g = 0, b = 0, a = 0;
  for (int i = 0; i < 4; ++i) {
    const float alpha = texels[i].a * weights[i];
    r += texels[i].r * alpha;
    g += texels[i].g * alpha;
    b += texels[i].b * alpha;
    a += alpha;
  }
  if (a <= 0)
    return Color::Clear();
  const float inverse = 1.0f / (a * 255.0f);
  return {r * inverse, g * inverse, b * inverse, a / 255.0f};
}

}  // namespace wardlux
