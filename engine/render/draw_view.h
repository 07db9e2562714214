#pragma once
// One camera's pass over the frame's meshes: what it clears first, and how
// it sees the world. Views are drawn in the order of the draw list.

#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector2.h"

namespace wardlux::engine {

enum class ViewClear { kSolidColor, kDepthOnly };

struct DrawView {
  // World points to clip space: x and y from -1 to 1 across the view, z
  // from 0 at the near plane to 1 at the far plane after the divide by w.
  Matrix4x4 viewProjection = Matrix4x4::Identity();
  // The screen the view covers, in screen pixels.
  Vector2 pixelSize;
  ViewClear clear = ViewClear::kSolidColor;
  Color background;
};

}  // namespace wardlux::engine
