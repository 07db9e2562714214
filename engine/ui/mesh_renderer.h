#pragma once
// Shows a mesh with a material at its object's world transform. The
// material may be replaced at any time (the editor gives a body part a new
// material each time it is painted); the renderer draws whatever material
// it holds in that frame. Copies of the component share the mesh and the
// material, as copies of a template object do.

#include <utility>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace wardlux::engine {

class MeshRenderer final : public ComponentOf<MeshRenderer> {
 public:
  const MeshPtr& GetMesh() const { return mesh_; }
  void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
  const MaterialPtr& GetMaterial() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }

 private:
  MeshPtr mesh_;
  MaterialPtr material_;
};

}  // namespace wardlux::engine
