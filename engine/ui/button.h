#pragma once
// A button: a tap on it (or on a graphic below it that does not handle the
// press itself) raises OnClick while it is interactable. Listeners authored
// in the scene stay when code removes the listeners it added.

#include "engine/core/event.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/selectable.h"

namespace wardlux::engine {

class Button final : public ComponentOf<Button, Selectable>, public PointerClickHandler {
 public:
  Event<>& OnClick() {
    CheckMainThread("Button::OnClick");
    return onClick_;
  }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Event<> onClick_;
};

}  // namespace wardlux::engine
