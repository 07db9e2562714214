#pragma once
// A box that rays from the camera can hit: `center` and `size` in the
// object's local space, so it moves, turns and scales with the object.
// Only colliders on active objects are hit.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/ui/ray.h"

namespace wardlux::engine {

class BoxCollider final : public ComponentOf<BoxCollider> {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }

  // The world distance along `ray` (whose direction has unit length) at
  // which it enters the box, or none when it misses it, when the box lies
  // behind the ray, or when the ray starts inside the box.
  std::optional<float> Intersect(const Ray& ray) const;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

}  // namespace wardlux::engine
