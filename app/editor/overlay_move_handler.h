#pragma once
// Moves the overlay placement image with the finger: on the overlay's root,
// a drag moves the image by as much as the finger moved in its parent's
// space since the press, so the picture follows without jumping to it.

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_down_handler.h"

namespace wardlux::app {

class OverlayMoveHandler : public engine::ComponentOf<OverlayMoveHandler>,
                           public engine::PointerDownHandler,
                           public engine::DragHandler {
 public:
  // Its own rectangle, taken at creation.
  engine::Ref<engine::LayoutRect> targetRect;
  // Where the press went down, in the parent's space.
  engine::Vector2 pointerStartLocal;
  engine::Vector3 startLocalPosition;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  // The point under the finger in the parent's space; (0, 0) when it
  // cannot be worked out.
  engine::Vector2 ParentLocal(const engine::PointerEvent& event) const;
};

}  // namespace wardlux::app
