#pragma once
// Implemented by components that react to the end of a press. The press's
// target hears it when the press is released wherever the pointer is then,
// or earlier, when the press turns into a drag of another object.

#include "engine/ui/pointer_event.h"

namespace wardlux::engine {

class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

}  // namespace wardlux::engine
