// HSV conversion and blends.

#include "tools/sample_content/art_color.h"

#include <cmath>

namespace wardlux::tools {

// Whole turns drop out, so -0.25 equals 0.75. Hue 0.5 gives h = 3 and f = 0, hence q = value and
// the result {p, value, value}, a cyan.
engine::Color FromHsv(float hue, float saturation, float value, float alpha) {
  float h = (hue - std::floor(hue)) * 6.0f;
  // A tiny negative hue can round up to a full turn, making h exactly 6; the remainder brings it
  // back to sector 0, red.
  int sector = static_cast<int>(h) % 6;
  float f = h - std::floor(h);
  float p = value * (1 - saturation);
  float q = value * (1 - saturation * f);
  float t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p, alpha};
    case 1:
      return {q, value, p, alpha};
    case 2:
      return {p, value, t, alpha};
    case 3:
      return {p, q, value, alpha};
    case 4:
      return {t, p, value, alpha};
    default:
      return {value, p, q, alpha};
  }
}

// t is not clamped, so values outside 0 to 1 overshoot both colours. Alpha is blended too, which
// is why Lighter and Darker pass on the colour's own alpha.
engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

engine::Color Lighter(const engine::Color& color, float amount) {
  return Mix(color, engine::Color(1, 1, 1, color.a), amount);
}

engine::Color Darker(const engine::Color& color, float amount) {
  return Mix(color, engine::Color(0, 0, 0, color.a), amount);
}

engine::Color WithAlpha(const engine::Color& color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

}  // namespace wardlux::tools
