#pragma once
// What a collider pointer handler is told: where the pointer is on the
// screen and, for a press, where the ray from the main camera met the
// collider.

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace wardlux::engine {

struct ColliderPointerEvent {
  Vector2 position;
  // The point on the collider, for presses; zero for releases.
  Vector3 hitPoint;
  float distance = 0;
};

}  // namespace wardlux::engine
