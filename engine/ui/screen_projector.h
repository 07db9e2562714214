#pragma once
// A camera's projection of world points to screen pixels, taken once so that
// the many points of one frame are projected without walking the camera's
// chain of parents and looking the screen size up again for each one.
// Camera::WorldToScreenPoint projects through one of these, so both give the
// same results to the bit.

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace wardlux::engine {

struct ScreenProjector {
  Quaternion inverseRotation;
  Vector3 position;
  bool perspective = true;
  // Half the view's height at depth 1 (perspective) or everywhere
  // (orthographic), in world units.
  float tanHalfFieldOfView = 0;
  float orthographicHalfHeight = 5;
  float aspect = 1;
  Vector2 pixelSize;

  // x and y in screen pixels, z the depth in front of the camera.
  Vector3 ToScreen(Vector3 world) const {
    const Vector3 view = inverseRotation * (world - position);
    const float halfHeight = perspective ? view.z * tanHalfFieldOfView : orthographicHalfHeight;
    const float halfWidth = halfHeight * aspect;
    return {(view.x / halfWidth + 1) * 0.5f * pixelSize.x,
            (view.y / halfHeight + 1) * 0.5f * pixelSize.y, view.z};
  }
};

}  // namespace wardlux::engine
