#pragma once
// Implemented by components that can be dragged. The nearest object at or
// above the pressed graphic that implements it is the one a press drags; it
// hears every pointer move of the drag.

#include "engine/ui/pointer_event.h"

namespace wardlux::engine {

class DragHandler {
 public:
  virtual void OnDrag(const PointerEvent& event) = 0;

 protected:
  ~DragHandler() = default;
};

}  // namespace wardlux::engine
