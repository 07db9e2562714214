#pragma once
// Turns a 3D object about its own vertical axis by dragging it: from a
// press on the object's collider to the release of that press, every frame
// turns it one degree per screen pixel the pointer moved sideways, whatever
// the frame rate.

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/ui/collider_pointer_handler.h"

namespace wardlux::app {

class DragAndRotate : public engine::ComponentOf<DragAndRotate>,
                      public engine::ColliderPointerHandler {
 public:
  bool isDragging = false;
  // The pointer's screen position at the previous frame of the drag.
  engine::Vector3 lastMousePosition;

  void OnColliderPointerDown(const engine::ColliderPointerEvent& event) override;
  void OnColliderPointerUp(const engine::ColliderPointerEvent& event) override;

 protected:
  void OnFrame() override;
};

}  // namespace wardlux::app
