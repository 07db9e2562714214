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

class DirectionalLight {
 public:
  // How much of the light reaches a surface facing `normal` (unit length):
  // `ambient` (clamped to 0..1) plus the rest by the cosine.
  float Reaching(Vector4 travels, float ambient, Vector3 normal) {
    if (!(travels.x == travels_.x && travels.y == travels_.y && travels.z == travels_.z) ||
        !known_) {
      travels_ = travels;
      known_ = true;
      toLight_ = Vector3{-travels.x, -travels.y, -travels.z}.Normalized();
    }
    const float share = std::clamp(ambient, 0.0f, 1.0f);
    const float lambert = std::max(0.0f, Vector3::Dot(normal, toLight_));
    return share + (1 - share) * lambert;
  }

 private:
  bool known_ = false;
  Vector4 travels_;
  Vector3 toLight_;
};

}  // namespace wardlux::engine
