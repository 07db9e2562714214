#pragma once
// Implemented by components that may be dragged and want to know of a press
// before it is known whether it becomes a drag (a scroll view stops its
// inertia here).

#include "engine/ui/pointer_event.h"

namespace wardlux::engine {

class InitializePotentialDragHandler {
 public:
  virtual void OnInitializePotentialDrag(const PointerEvent& event) = 0;

 protected:
  ~InitializePotentialDragHandler() = default;
};

}  // namespace wardlux::engine
