#pragma once
// One configured category of a list screen: its feed URL on the primary
// content host and the list container that shows its rows. A screen's array
// of these defines its categories; the array position is the category index.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

struct CategoryContentPanel {
  std::string CategoryUrl;
  engine::Ref<engine::LayoutRect> ContentPanel;
};

}  // namespace wardlux::app
