/*
 * Keeps an on/off state and matches the graphic object's active flag to it, at creation and
 * whenever the state or the object is set.
 */
#include "engine/ui/toggle.h"

namespace wardlux::engine {

void Toggle::SetIsOn(bool on) {
  CheckMainThread("Toggle::SetIsOn");
  if (on == isOn_)
    return;
  isOn_ = on;
  // The graphic is switched before the listeners run, so they find state and display in agreement.
  ShowGraphic();
  onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  CheckMainThread("Toggle::SetIsOnWithoutNotify");
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetGraphicObject(SceneObject* graphic) {
  CheckMainThread("Toggle::SetGraphicObject");
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable())
    SetIsOn(!isOn_);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (SceneObject* graphic = graphic_.Get())
    graphic->SetActive(isOn_);
}

}  // namespace wardlux::engine
