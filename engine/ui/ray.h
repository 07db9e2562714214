#pragma once
// A half line in world space: taps are cast along one into the 3D scene and
// onto the planes of UI rectangles.

#include "engine/core/math/vector3.h"

namespace wardlux::engine {

struct Ray {
  Vector3 origin;
  // Unit length whenever the ray comes from a camera.
  Vector3 direction{0, 0, 1};

  constexpr Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace wardlux::engine
