#pragma once
// What fills a shape: a colour for each point of the picture (pixel
// centres, y downwards), so fabrics and gradients fill shapes the same way
// plain colours do.

#include <functional>

#include "engine/core/math/color.h"

namespace wardlux {

using Paint = std::function<Color(float x, float y)>;

inline Paint SolidPaint(Color color) {
  return [color](float, float) { return color; };
}

}  // namespace wardlux
