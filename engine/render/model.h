#pragma once
// A model made of named parts, as the editor's avatars are: each part is a
// mesh around its own origin, placed in the model at `position`, with the
// box that a tap on the part hits. A scene gives each part an object of
// the part's name with a renderer for the mesh and a collider of that box.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/render/mesh.h"

namespace wardlux::engine {

struct ModelPart {
  std::string name;
  // The part's origin in the model's space.
  Vector3 position;
  // The collider's box in the part's own space.
  Vector3 colliderCenter;
  Vector3 colliderSize;
  MeshPtr mesh;
};

struct Model {
  std::vector<ModelPart> parts;

  // The part of that exact name, or none.
  const ModelPart* FindPart(std::string_view name) const {
    for (const ModelPart& part : parts) {
      if (part.name == name)
        return &part;
    }
    return nullptr;
  }
};

}  // namespace wardlux::engine
