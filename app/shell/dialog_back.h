#pragma once
// The back key of a dialog drawn over a screen: while the dialog's object
// is shown, the key closes the dialog (OnBack, wired by the scene) and does
// not reach the screen below, whose own back key would otherwise leave the
// screen in the same frame. The key is taken in the poll phase of the
// frame, before any component's per-frame step reads it.

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace wardlux::app {

class DialogBack : public engine::ComponentOf<DialogBack> {
 public:
  engine::Event<>& OnBack() { return onBack_; }

 protected:
  void OnCreate() override;
  void OnEnd() override;

 private:
  void TakeBackKey();

  engine::Event<> onBack_;
  int hook_ = 0;
};

}  // namespace wardlux::app
