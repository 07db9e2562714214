#pragma once
// Source-over blending of premultiplied colours in 8-bit integers, shared by
// every drawing loop. Framebuffer pixels are taken as premultiplied by their
// alpha; a frame cleared to an opaque colour stays opaque, and for opaque
// pixels premultiplied and straight colours are the same bytes.

#include <bit>
#include <cstdint>

#include "engine/core/math/color.h"
#include "engine/core/math/color32.h"

namespace wardlux::engine {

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

// The same arithmetic on all four channels at once: a pixel spread into the
// four 16-bit lanes of a 64-bit integer (r in the lowest), so one multiply
// scales every channel and products up to 65535 stay in their lanes.
namespace lanes {

inline constexpr std::uint64_t kMask = 0x00FF00FF00FF00FFull;
inline constexpr std::uint64_t kHalf = 0x0080008000800080ull;
inline constexpr std::uint64_t kAlphaLane = 0x00FF000000000000ull;

inline std::uint64_t Spread(Color32 c) {
  std::uint64_t x = std::bit_cast<std::uint32_t>(c);
  if constexpr (std::endian::native == std::endian::little) {
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    return (x | x << 8) & kMask;
  } else {
    return static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 16 |
           static_cast<std::uint64_t>(c.b) << 32 | static_cast<std::uint64_t>(c.a) << 48;
  }
}

inline Color32 Pack(std::uint64_t x) {
  if constexpr (std::endian::native == std::endian::little) {
    x = (x | x >> 8) & 0x0000FFFF0000FFFFull;
    return std::bit_cast<Color32>(static_cast<std::uint32_t>(x | x >> 16));
  } else {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 16),
            static_cast<std::uint8_t>(x >> 32), static_cast<std::uint8_t>(x >> 48)};
  }
}

inline std::uint64_t Spread(const PremultipliedColor& c) {
  return static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 16 |
         static_cast<std::uint64_t>(c.b) << 32 | static_cast<std::uint64_t>(c.a) << 48;
}

// Each lane divided by 255, rounded; lanes must hold at most 65025.
inline std::uint64_t Div255(std::uint64_t x) {
  x += kHalf;
  return ((x + ((x >> 8) & kMask)) >> 8) & kMask;
}

// Each lane times `factor` / 256, rounded; lanes at most 255, factor at
// most 256.
inline std::uint64_t Scale256(std::uint64_t x, std::uint32_t factor) {
  return ((x * factor + kHalf) >> 8) & kMask;
}

inline std::uint32_t Alpha(std::uint64_t x) {
  return static_cast<std::uint32_t>(x >> 48);
}

// A straight pixel made premultiplied.
inline std::uint64_t Premultiply(std::uint64_t straight) {
  const std::uint64_t alpha = straight >> 48;
  return (Div255(straight * alpha) & ~kAlphaLane) | (alpha << 48);
}

// Source-over of a premultiplied source in lanes onto a pixel.
inline void BlendOver(Color32& dst, std::uint64_t src) {
  const std::uint32_t alpha = Alpha(src);
  if (alpha == 255) {
    dst = Pack(src);
    return;
  }
  if (src == 0)
    return;
  dst = Pack(src + Div255(Spread(dst) * (255 - alpha)));
}

// The bilinear mix of four texels (00 and 10 on one row, 01 and 11 on the
// next) at weights wx, wy of 0..255 towards the second of each pair, as a
// premultiplied colour. Interpolating premultiplied colours keeps
// transparent texels (often black) from darkening their opaque neighbours.
inline std::uint64_t MixBilinear(Color32 t00, Color32 t10, Color32 t01, Color32 t11,
                                 std::uint32_t wx, std::uint32_t wy) {
  std::uint64_t c00 = Spread(t00);
  std::uint64_t c10 = Spread(t10);
  std::uint64_t c01 = Spread(t01);
  std::uint64_t c11 = Spread(t11);
  if ((t00.a & t10.a & t01.a & t11.a) != 255) {
    c00 = Premultiply(c00);
    c10 = Premultiply(c10);
    c01 = Premultiply(c01);
    c11 = Premultiply(c11);
  }
  const std::uint64_t bottom = ((c00 * (256 - wx) + c10 * wx + kHalf) >> 8) & kMask;
  const std::uint64_t top = ((c01 * (256 - wx) + c11 * wx + kHalf) >> 8) & kMask;
  return ((bottom * (256 - wy) + top * wy + kHalf) >> 8) & kMask;
}

}  // namespace lanes

}  // namespace wardlux::engine
