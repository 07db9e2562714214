#pragma once
// A mesh with its material at its place in the world, drawn through every
// view of the frame.

#include "engine/core/math/matrix4x4.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace wardlux::engine {

struct DrawMesh {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4x4 objectToWorld = Matrix4x4::Identity();
};

}  // namespace wardlux::engine
