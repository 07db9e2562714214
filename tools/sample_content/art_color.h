#pragma once
// Colour helpers of the sample art: colours picked by hue, and lighter,
// darker and blended variants of them.

#include "engine/core/math/color.h"

namespace wardlux::tools {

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
