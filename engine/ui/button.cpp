#include "engine/ui/button.h"

namespace wardlux {

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable())
    onClick_.Invoke();
}

}  // namespace wardlux
