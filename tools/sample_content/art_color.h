#pragma once
// Colour helpers of the sample art: colours picked by hue, and lighter,
// darker and blended variants of them.

#include <cstdint>

#include "engine/core/math/color.h"

namespace wardlux::tools {

// 0xrrggbb, as colours are written in a picture editor.
constexpr engine::Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
          static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
          alpha};
}
// Hue in turns (0..1), saturation and value 0..1.
engine::Color FromHsv(float hue, float saturation, float value, float alpha = 1.0f);
// t = 0 gives a, t = 1 gives b.
engine::Color Mix(const engine::Color& a, const engine::Color& b, float t);
// Towards white by `amount` (0..1).
engine::Color Lighter(const engine::Color& color, float amount);
// Towards black by `amount` (0..1).
engine::Color Darker(const engine::Color& color, float amount);
engine::Color WithAlpha(const engine::Color& color, float alpha);

}  // namespace wardlux::tools
