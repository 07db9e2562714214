#pragma once
// Fits a panel to the part of the screen that cut-outs and rounded corners
// leave free. At creation it sets the panel's anchors from the screen's safe
// area: left, right and top insets apply, while the panel keeps reaching the
// bottom edge. The anchors are not updated afterwards.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

class SafeArea : public engine::ComponentOf<SafeArea> {
 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::LayoutRect> panelRect;
};

}  // namespace wardlux::app
