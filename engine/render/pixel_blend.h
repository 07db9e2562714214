#pragma once
// Source-over blending of premultiplied colours in 8-bit integers, shared by
// every drawing loop. Framebuffer pixels are taken as premultiplied by their
// alpha; a frame cleared to an opaque colour stays opaque, and for opaque
// pixels premultiplied and straight colours are the same bytes.

#include <cstdint>

#include "engine/core/math/color.h"
#include "engine/core/math/color32.h"

namespace wardlux {

// x / 255 rounded to nearest, exact for 0 <= x <= 65535.
constexpr std::uint32_t Div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// A premultiplied colour with channels 0..255 and r, g, b <= a.
struct PremultipliedColor {
  std::uint32_t r = 0;
  std::uint32_t g = 0;
  std::uint32_t b = 0;
  std::uint32_t a = 0;

  static PremultipliedColor FromColor(const Color& color) {
    Color32 c = Color32::FromColor(color);
    return {Div255(c.r * c.a), Div255(c.g * c.a), Div255(c.b * c.a), c.a};
  }
  static constexpr PremultipliedColor FromStraight(Color32 c) {
    return {Div255(c.r * c.a), Div255(c.g * c.a), Div255(c.b * c.a), c.a};
  }
};

inline void BlendOver(Color32& dst, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                      std::uint32_t a) {
  if (a == 255) {
    dst = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
           255};
    return;
  }
  if (a == 0 && (r | g | b) == 0)
    return;
  std::uint32_t inverse = 255 - a;
  dst.r = static_cast<std::uint8_t>(r + Div255(dst.r * inverse));
  dst.g = static_cast<std::uint8_t>(g + Div255(dst.g * inverse));
  dst.b = static_cast<std::uint8_t>(b + Div255(dst.b * inverse));
  dst.a = static_cast<std::uint8_t>(a + Div255(dst.a * inverse));
}

inline void BlendOver(Color32& dst, const PremultipliedColor& src) {
  BlendOver(dst, src.r, src.g, src.b, src.a);
}

}  // namespace wardlux
