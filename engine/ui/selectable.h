#pragma once
// What buttons and toggles share: whether they react at all, and the tint
// they put on their target graphic to show it: normal, pressed while a press
// that went down on them is held, disabled while not interactable.

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/pointer_up_handler.h"

namespace wardlux::engine {

enum class Interactable { kYes, kNo };

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool IsInteractable() const { return interactable_ == Interactable::kYes; }
  void SetInteractable(Interactable interactable);
  bool IsPressed() const { return pressed_; }

  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  Color NormalColor() const { return normalColor_; }
  void SetNormalColor(Color color);
  Color PressedColor() const { return pressedColor_; }
  void SetPressedColor(Color color);
  Color DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(Color color);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnCreate() override { ApplyTint(); }

 private:
  void ApplyTint();

  Interactable interactable_ = Interactable::kYes;
  bool pressed_ = false;
  Ref<Graphic> targetGraphic_;
  Color normalColor_ = Color::White();
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace wardlux::engine
