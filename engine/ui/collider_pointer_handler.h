#pragma once
// Implemented by components on 3D objects with a collider. When the primary
// pointer goes down, the main camera casts a ray through it; every component
// of the nearest hit collider's object that implements this hears the press,
// and the same object hears the release of that press, wherever the pointer
// is then. Presses on UI widgets above the object do not stop the ray.

#include "engine/ui/collider_pointer_event.h"

namespace wardlux::engine {

class ColliderPointerHandler {
 public:
  virtual void OnColliderPointerDown(const ColliderPointerEvent& event) = 0;
  virtual void OnColliderPointerUp(const ColliderPointerEvent& event) = 0;

 protected:
  ~ColliderPointerHandler() = default;
};

}  // namespace wardlux::engine
