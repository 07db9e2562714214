#pragma once
// Implemented by components that react to the start of a drag: a press on
// the object (or a graphic below it) moved beyond the drag threshold. Sent
// to the object that handles drags, found as for DragHandler.

#include "engine/ui/pointer_event.h"

namespace wardlux::engine {

class BeginDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& event) = 0;

 protected:
  ~BeginDragHandler() = default;
};

}  // namespace wardlux::engine
