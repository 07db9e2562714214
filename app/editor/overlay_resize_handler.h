#pragma once
// Resizes the overlay placement image with its aspect kept: on the resize
// handle, a drag changes the overlay's width by the smaller of the finger's
// two moves in the overlay's own axes since the press (towards its lower
// left grows it, towards its upper right shrinks it), never below 10
// units, and the height follows at the aspect the overlay had at creation.

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_down_handler.h"

namespace wardlux::app {

class OverlayResizeHandler : public engine::ComponentOf<OverlayResizeHandler>,
                             public engine::PointerDownHandler,
                             public engine::DragHandler {
 public:
  static constexpr float kMinimumWidth = 10;

  // Configured: the rectangle to resize; at creation, the handle's
  // parent's rectangle when not set.
  engine::Ref<engine::LayoutRect> overlayRectTransform;
  // Where the press went down, in the overlay's own space.
  engine::Vector2 pointerStartLocal;
  engine::Vector2 startSize;
  // Width over height at creation; never updated.
  float aspectRatio = 1;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

  // The size for a finger moved by `delta` in the overlay's axes.
  static engine::Vector2 ResizedSize(engine::Vector2 startSize, engine::Vector2 delta,
                                     float aspectRatio);

 protected:
  void OnCreate() override;

 private:
  engine::Vector2 OverlayLocal(const engine::PointerEvent& event) const;
};

}  // namespace wardlux::app
