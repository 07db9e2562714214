#pragma once
// One vertex of a mesh in world space, as a shader's vertex stage sees it
// and may change it before it is projected.

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace wardlux::engine {

struct VertexData {
  Vector3 worldPosition;
  Vector3 normal;
  Vector2 uv;
};

}  // namespace wardlux::engine
