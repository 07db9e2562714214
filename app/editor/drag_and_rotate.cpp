/*
 * The press and release handlers only keep the drag flag and the starting position; the turning
 * itself is done per frame, from the pointer's sideways move since the last stored position.
 */
#include "app/editor/drag_and_rotate.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/device/input.h"

namespace wardlux::app {

void DragAndRotate::OnColliderPointerDown(const engine::ColliderPointerEvent& event) {
  isDragging = true;
  lastMousePosition = {event.position.x, event.position.y, 0};
}

void DragAndRotate::OnColliderPointerUp(const engine::ColliderPointerEvent&) {
  isDragging = false;
}

void DragAndRotate::OnFrame() {
  if (!isDragging)
    return;
  const engine::Input* input = GetRuntime().Services().Find<engine::Input>();
  if (!input)
    return;
  const engine::Vector2 pointer = input->PointerPosition();
  Owner().Rotate({0, 1, 0}, pointer.x - lastMousePosition.x, engine::Space::kSelf);
  // Without this step a frame would turn again by distance already used.
  lastMousePosition = {pointer.x, pointer.y, 0};
}

}  // namespace wardlux::app
