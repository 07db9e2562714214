#pragma once
// The one directional light of the lit shaders, by Lambert's cosine law:
// the share of the light that reaches a surface of a given normal, from the
// way the light travels and the share (ambient) that reaches surfaces
// facing away. The light's direction is made unit length once for as long
// as it stays the same, not at every pixel. A light belongs to one shader's
// fragment function and its copies; drawing happens on the main thread.

#include <algorithm>

#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace wardlux::engine {

// The light as a row of pixels sees it: the way to the light and the
// ambient share, ready for one surface normal after another. A flat face
// has one normal across a row, so the last answer is kept for the next
// pixel that asks with the same normal.
class LightReach {
 public:
  LightReach(Vector3 toLight, float ambient)
      : toLight_(toLight), share_(std::clamp(ambient, 0.0f, 1.0f)), last_(At(lastNormal_)) {}

  float At(Vector3 normal) const {
    const float lambert = std::max(0.0f, Vector3::Dot(normal, toLight_));
    return share_ + (1 - share_) * lambert;
  }
  float AtRemembered(Vector3 normal) {
    if (!(normal == lastNormal_)) {
      lastNormal_ = normal;
      last_ = At(normal);
    }
    return last_;
  }

 private:
  Vector3 toLight_;
  float share_;
  Vector3 lastNormal_{0, 0, 0};
  float last_;
};

class DirectionalLight {
 public:
  // How much of the light reaches a surface facing `normal` (unit length):
  // `ambient` (clamped to 0..1) plus the rest by the cosine.
  float Reaching(Vector4 travels, float ambient, Vector3 normal) {
    return For(travels, ambient).At(normal);
  }
  // The same for many normals under one light.
  LightReach For(Vector4 travels, float ambient) {
    if (!(travels.x == travels_.x && travels.y == travels_.y && travels.z == travels_.z) ||
        !known_) {
      travels_ = travels;
      known_ = true;
      toLight_ = Vector3{-travels.x, -travels.y, -travels.z}.Normalized();
    }
    return LightReach(toLight_, ambient);
  }

 private:
  bool known_ = false;
  Vector4 travels_;
  Vector3 toLight_;
};

}  // namespace wardlux::engine
