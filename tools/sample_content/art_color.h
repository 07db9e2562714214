#pragma once
// Colour helpers of the sample art: colours picked by hue, and lighter,
// darker and blended variants of them.

#include "engine/core/math/color.h"

namespace wardlux {

// Hue in turns (0..1), saturation and value 0..1.
Color FromHsv(float hue, float saturation, float value, float alpha = 1.0f);
// t = 0 gives a, t = 1 gives b.
Color Mix(const Color& a, const Color& b, float t);
// Towards white by `amount` (0..1).
Color Lighter(const Color& color, float amount);
// Towards black by `amount` (0..1).
Color Darker(const Color& color, float amount);
Color WithAlpha(const Color& color, float alpha);

}  // namespace wardlux
