/*
 * Resizes a rectangle from what the press recorded, its size and the finger's point in its own
 * space, so each drag computes the size afresh instead of adding to the last one. The aspect is
 * measured once, at creation, and sets the height from then on.
 */
#include "app/editor/overlay_resize_handler.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/rect_conversions.h"

namespace wardlux::app {

void OverlayResizeHandler::OnCreate() {
  if (!overlayRectTransform) {
    if (engine::SceneObject* parent = Owner().Parent())
      overlayRectTransform = parent->GetComponent<engine::LayoutRect>();
  }
  // A rectangle of no height has no aspect to keep; the default of 1 keeps
  // the sizes finite.
  if (engine::LayoutRect* overlay = overlayRectTransform.Get(); overlay && overlay->Height() > 0)
    aspectRatio = overlay->Width() / overlay->Height();
}

engine::Vector2 OverlayResizeHandler::OverlayLocal(const engine::PointerEvent& event) const {
  // Dereferences the rectangle, so both pointer methods test it before calling.
  return engine::ScreenPointToLocalPointInRect(*overlayRectTransform, event.position,
                                               event.pressCamera)
      .value_or(engine::Vector2{});
}

engine::Vector2 OverlayResizeHandler::ResizedSize(engine::Vector2 startSize, engine::Vector2 delta,
                                                  float aspectRatio) {
  // The moves are signed: (-30, -10) gives -30, so a width of 100 becomes 130.
  const float m = std::min(delta.x, delta.y);
  const float w = startSize.x - m;
  // Both floors share the aspect: at aspect 2, a width of 4 becomes 10 x 5.
  return {std::max(w, kMinimumWidth), std::max(w / aspectRatio, kMinimumWidth / aspectRatio)};
}

void OverlayResizeHandler::OnPointerDown(const engine::PointerEvent& event) {
  if (!overlayRectTransform)
    return;
  pointerStartLocal = OverlayLocal(event);
  startSize = overlayRectTransform->Size();
}

void OverlayResizeHandler::OnDrag(const engine::PointerEvent& event) {
  if (!overlayRectTransform)
    return;
  const engine::Vector2 local = OverlayLocal(event);
  overlayRectTransform->SetSize(ResizedSize(startSize, local - pointerStartLocal, aspectRatio));
}

}  // namespace wardlux::app
