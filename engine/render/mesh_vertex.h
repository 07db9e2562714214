#pragma once
// A vertex after the vertex stage: its clip-space position and its
// world-space attributes, as the rasterizer keeps them between draws.

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace wardlux::engine {

struct MeshVertex {
  Vector4 clip;
  Vector3 world;
  Vector3 normal;
  Vector2 uv;
};

}  // namespace wardlux::engine
