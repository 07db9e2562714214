#pragma once
// Implemented by components that react to a tap: a press released over the
// same object it went down on, without moving beyond the drag threshold.

#include "engine/ui/pointer_event.h"

namespace wardlux::engine {

class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

}  // namespace wardlux::engine
