#pragma once
// What fills a shape: a colour for each point of the picture (pixel
// centres, y downwards), so fabrics and gradients fill shapes the same way
// plain colours do.

#include <functional>

#include "engine/core/math/color.h"

namespace wardlux::tools {

using Paint = std::function<engine::Color(float x, float y)>;

inline Paint SolidPaint(engine::Color color) {
  return [color](float, float) { return color; };
}

}  // namespace wardlux::tools
