#pragma once
// Where a ray met a collider: the object hit, the world distance from the
// ray's origin and the world point.

#include "engine/core/math/vector3.h"

namespace wardlux::engine {

class BoxCollider;
class SceneObject;

struct RaycastHit {
  SceneObject* object = nullptr;
  BoxCollider* collider = nullptr;
  float distance = 0;
  Vector3 point;
};

}  // namespace wardlux::engine
