#pragma once
// What a shader's fragment function gets for one pixel of a mesh.

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace wardlux::engine {

// Interpolated with perspective correction.
struct FragmentInput {
  Vector2 uv;
  // In world space, of unit length.
  Vector3 normal;
  Vector3 worldPosition;
};

}  // namespace wardlux::engine
