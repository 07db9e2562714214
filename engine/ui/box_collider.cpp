#include "engine/ui/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.h"

namespace wardlux::engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  if (!HasOwner())
    return std::nullopt;
  // Into the box's local space, where it is axis-aligned. The direction is
  // carried over unnormalised, so the ray parameter stays the world
  // distance.
  Matrix4x4 toLocal = Owner().WorldMatrix().Inverse();
  Vector3 origin = toLocal.MultiplyPoint(ray.origin);
  Vector3 direction = toLocal.MultiplyVector(ray.direction);
  Vector3 half = Vector3::Scale(size_, {0.5f, 0.5f, 0.5f});
  Vector3 min = center_ - half;
  Vector3 max = center_ + half;
  float enter = std::numeric_limits<float>::lowest();
  float exit = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    float o = origin[axis];
    float d = direction[axis];
    float lo = min[axis];
    float hi = max[axis];
    if (std::fabs(d) < 1e-12f) {
      if (o < lo || o > hi)
        return std::nullopt;
      continue;
    }
    float t0 = (lo - o) / d;
    float t1 = (hi - o) / d;
    if (t0 > t1)
      std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit)
      return std::nullopt;
  }
  if (enter < 0)
    return std::nullopt;
  return enter;
}

}  // namespace wardlux::engine
