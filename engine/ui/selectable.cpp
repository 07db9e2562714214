/*
 * Turns the interactable and pressed states into a tint on the target graphic. Setters and pointer
 * handlers change their field first and then call ApplyTint, which works the tint out afresh from
 * the current state.
 */
#include "engine/ui/selectable.h"

namespace wardlux::engine {

void Selectable::SetInteractable(Interactable interactable) {
  CheckMainThread("Selectable::SetInteractable");
  interactable_ = interactable;
  // Disabling drops a held press, so enabling again before the release shows the normal colour,
  // not the pressed one.
  if (!IsInteractable())
    pressed_ = false;
  ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  CheckMainThread("Selectable::SetTargetGraphic");
  // The graphic that stops being the target goes back to its own colour.
  if (Graphic* previous = targetGraphic_.Get(); previous && previous != graphic) {
    previous->SetStateTint(Color::White());
  }
  targetGraphic_ = graphic;
  ApplyTint();
}

void Selectable::SetNormalColor(Color color) {
  CheckMainThread("Selectable::SetNormalColor");
  normalColor_ = color;
  ApplyTint();
}

void Selectable::SetPressedColor(Color color) {
  CheckMainThread("Selectable::SetPressedColor");
  pressedColor_ = color;
  ApplyTint();
}

void Selectable::SetDisabledColor(Color color) {
  CheckMainThread("Selectable::SetDisabledColor");
  disabledColor_ = color;
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable())
    return;
  pressed_ = true;
  ApplyTint();
}

// Unlike a press, a release is taken even while not interactable, so the flag cannot stay stuck.
void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* graphic = targetGraphic_.Get();
  if (!graphic)
    return;
  // Disabled is tested first and wins over pressed.
  if (!IsInteractable()) {
    graphic->SetStateTint(disabledColor_);
  } else if (pressed_) {
    graphic->SetStateTint(pressedColor_);
  } else {
    graphic->SetStateTint(normalColor_);
  }
}

}  // namespace wardlux::engine
