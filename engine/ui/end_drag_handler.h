#pragma once
// Implemented by components that react to the end of a drag, when its
// pointer is released.

#include "engine/ui/pointer_event.h"

namespace wardlux::engine {

class EndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEvent& event) = 0;

 protected:
  ~EndDragHandler() = default;
};

}  // namespace wardlux::engine
