#pragma once
// An on/off switch. A tap flips it while it is interactable; every change
// made by a tap or by SetIsOn raises OnValueChanged with the new state, and
// SetIsOnWithoutNotify changes it silently. The graphic object (a check
// mark) is shown while the toggle is on and hidden while it is off.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/selectable.h"

namespace wardlux::engine {

class Toggle final : public ComponentOf<Toggle, Selectable>, public PointerClickHandler {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  SceneObject* GraphicObject() const { return graphic_.Get(); }
  void SetGraphicObject(SceneObject* graphic);

  Event<bool>& OnValueChanged() { return onValueChanged_; }

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  void ShowGraphic();

  bool isOn_ = true;
  Ref<SceneObject> graphic_;
  Event<bool> onValueChanged_;
};

}  // namespace wardlux::engine
