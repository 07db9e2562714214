/*
 * Turns a container by comparing the finger's direction from its centre at the press with the
 * direction now. The press stores the container's angle and the finger's; each drag adds the
 * folded difference to the stored angle and writes the rotation whole, so drags do not build on
 * one another.
 */
#include "app/editor/overlay_rotate_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/quaternion.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_conversions.h"

namespace wardlux::app {

void OverlayRotateHandler::OnCreate() {
  if (!overlayContainerRectTransform)
    overlayContainerRectTransform = Owner().GetComponentInParent<engine::LayoutRect>();
  uiCamera = nullptr;
  if (engine::LayoutRect* container = overlayContainerRectTransform.Get()) {
    if (engine::Canvas* root = engine::Canvas::FindRoot(container->Owner()))
      uiCamera = root->EventCamera();
  }
}

float OverlayRotateHandler::PointerAngle(engine::Vector2 pointer) const {
  const engine::Vector2 centre =
      engine::WorldToScreenPoint(uiCamera.Get(), overlayContainerRectTransform->WorldPosition());
  return std::atan2(pointer.y - centre.y, pointer.x - centre.x) * kDegreesPerRadian;
}

float OverlayRotateHandler::SweptAngle(float pointerStartDegrees, float degrees) {
  float d = degrees - pointerStartDegrees;
  // Brings the difference into one positive turn, so crossing the seam of atan2 causes no jump:
  // from 170 to -170 degrees is -340, which becomes 20.
  d = d - std::floor(d / 360.0f) * 360.0f;
  // A tiny negative difference can round up to 360 itself; the step below then makes it 0.
  d = std::clamp(d, 0.0f, 360.0f);
  if (d > 180.0f)
    d -= 360.0f;
  return d;
}

void OverlayRotateHandler::OnPointerDown(const engine::PointerEvent& event) {
  engine::LayoutRect* container = overlayContainerRectTransform.Get();
  if (!container)
    return;
  startAngle = container->WorldRotationZ();
  pointerStartAngle = PointerAngle(event.position);
}

void OverlayRotateHandler::OnDrag(const engine::PointerEvent& event) {
  engine::LayoutRect* container = overlayContainerRectTransform.Get();
  if (!container)
    return;
  const float d = SweptAngle(pointerStartAngle, PointerAngle(event.position));
  // Built from radians as the turn is stated, so that the angle lands on the
  // same float whichever way it is read back.
  const float radians = (startAngle + d) * kRadiansPerDegree;
  // A quaternion holds the sine and cosine of half the angle: 90 degrees about z is about (0, 0,
  // 0.707, 0.707).
  const float half = radians * 0.5f;
  container->Owner().SetLocalRotation({0, 0, std::sin(half), std::cos(half)});
  KeepScalePositive();
}

void OverlayRotateHandler::KeepScalePositive() {
  engine::LayoutRect& container = *overlayContainerRectTransform;
  engine::Vector3 scale = container.LocalScale();
  if (scale.x < 0 || scale.y < 0)
    container.SetLocalScale({std::fabs(scale.x), std::fabs(scale.y), scale.z});
}

}  // namespace wardlux::app
