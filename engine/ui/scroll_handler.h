#pragma once
// Implemented by components that react to the mouse wheel while the
// pointer is over them (or over a graphic below them that does not).

#include "engine/ui/pointer_event.h"

namespace wardlux::engine {

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;

 protected:
  ~ScrollHandler() = default;
};

}  // namespace wardlux::engine
