#pragma once
// Turns the overlay placement image about its centre: on the rotate handle,
// a drag turns the container by the angle the finger has swept around the
// container's centre on screen since the press, taken the short way round
// (more than -180 and at most 180 degrees), and keeps its scale positive.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/camera.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_down_handler.h"

namespace wardlux::app {

class OverlayRotateHandler : public engine::ComponentOf<OverlayRotateHandler>,
                             public engine::PointerDownHandler,
                             public engine::DragHandler {
 public:
  // 180 / pi and pi / 180 in single precision, as the angles are worked out.
  static constexpr float kDegreesPerRadian = 57.29578f;
  static constexpr float kRadiansPerDegree = 0.017453292f;

  // Configured: the rectangle to turn; at creation, the first rectangle on
  // the handle's object or above it when not set.
  engine::Ref<engine::LayoutRect> overlayContainerRectTransform;
  // The container's world turn at the press, degrees.
  float startAngle = 0;
  // The finger's direction from the container's centre at the press,
  // degrees counter-clockwise from the screen's x axis.
  float pointerStartAngle = 0;
  // The camera the container's UI root is drawn through, or none.
  engine::Ref<engine::Camera> uiCamera;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

  // The turn since the press for a finger now at `degrees`, folded into
  // (-180, 180].
  static float SweptAngle(float pointerStartDegrees, float degrees);

 protected:
  void OnCreate() override;

 private:
  // The finger's direction from the container's centre on screen.
  float PointerAngle(engine::Vector2 pointer) const;
  void KeepScalePositive();
};

}  // namespace wardlux::app
