#pragma once
// Implemented by components that react to a press. The event system calls
// it on every component that implements it on the nearest object at or
// above the pressed graphic; that object becomes the press's target.

#include "engine/ui/pointer_event.h"

namespace wardlux::engine {

class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

}  // namespace wardlux::engine
