/*
 * Moves a rectangle by working in its parent's coordinates: the press stores the finger's point
 * and the rectangle's position, and each drag sets the position anew from those two. Nothing
 * accumulates between drags, so they rely on a press having come first.
 */
#include "app/editor/overlay_move_handler.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_conversions.h"

namespace wardlux::app {

void OverlayMoveHandler::OnCreate() {
  targetRect = Owner().GetComponent<engine::LayoutRect>();
}

engine::Vector2 OverlayMoveHandler::ParentLocal(const engine::PointerEvent& event) const {
  const engine::LayoutRect* rect = targetRect.Get();
  const engine::LayoutRect* parent = rect ? rect->ParentRect() : nullptr;
  // With no rectangle or no parent, every point reads as the origin.
  if (!parent)
    return {};
  return engine::ScreenPointToLocalPointInRect(*parent, event.position, event.pressCamera)
      .value_or(engine::Vector2{});
}

void OverlayMoveHandler::OnPointerDown(const engine::PointerEvent& event) {
  engine::LayoutRect* rect = targetRect.Get();
  if (!rect)
    return;
  pointerStartLocal = ParentLocal(event);
  startLocalPosition = rect->LocalPosition();
}

void OverlayMoveHandler::OnDrag(const engine::PointerEvent& event) {
  engine::LayoutRect* rect = targetRect.Get();
  if (!rect)
    return;
  const engine::Vector2 local = ParentLocal(event);
  // A start of 100, pressed at 20 with the finger now at 35, gives 115.
  rect->SetLocalPosition({startLocalPosition.x + local.x - pointerStartLocal.x,
                          startLocalPosition.y + local.y - pointerStartLocal.y,
                          startLocalPosition.z});
}

}  // namespace wardlux::app
