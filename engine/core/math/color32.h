/*
 * Converts between float colours and packed bytes, a channel at a time; ToByte clamps, so values
 * outside 0..1 saturate instead of wrapping.
 */
#pragma once
// One RGBA pixel, 8 bits per channel: the storage form of textures.

#include <cstdint>

#include "engine/core/math/color.h"

namespace wardlux::engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr bool operator==(const Color32&) const = default;

  static constexpr std::uint8_t ToByte(float v) {
    float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 128, and 1 becomes 255.5,
    // cut to 255.
    return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
  }
  static constexpr Color32 FromColor(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

static_assert(sizeof(Color32) == 4, "pixels are packed RGBA bytes");

}  // namespace wardlux::engine
