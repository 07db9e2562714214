#pragma once
// Fits a panel to the part of the screen that cut-outs and rounded corners
// leave free. Its anchors follow the screen's safe area: left, right and top
// insets apply, while the panel keeps reaching the bottom edge, unless
// something drawn over the app keeps a bottom strip for itself (a banner's
// slot, ReservedInsets): then the panel ends above that strip, and grows
// back when the strip is given up.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

class SafeArea : public engine::ComponentOf<SafeArea> {
 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Apply();

  engine::Ref<engine::LayoutRect> panelRect;
  // The reserved insets' version the anchors were last set for.
  std::uint64_t appliedVersion_ = 0;
};

}  // namespace wardlux::app
