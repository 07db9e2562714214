/*
 * Passes a click on to the listeners only while interactable.
 */
#include "engine/ui/button.h"

namespace wardlux::engine {

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable())
    onClick_.Invoke();
}

}  // namespace wardlux::engine
