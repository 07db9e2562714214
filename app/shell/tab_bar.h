#pragma once
// A row of tabs, each showing one page and hiding the others; the selected
// tab is drawn in the selected colour. The first tab is selected at start.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace wardlux::app {

class TabBar : public engine::ComponentOf<TabBar> {
 public:
  struct Tab {
    engine::Ref<engine::Graphic> face;   // tinted to show the selection
    engine::Ref<engine::Graphic> label;  // the tab's text or icon, tinted to contrast
    engine::Ref<engine::SceneObject> page;
  };
  std::vector<Tab> tabs;
  engine::Color selectedFace = engine::Color::White();
  engine::Color idleFace{1, 1, 1, 0.15f};
  engine::Color selectedLabel = engine::Color::Black();
  engine::Color idleLabel = engine::Color::White();

  void Select(int index);
  int Selected() const { return selected_; }

 protected:
  void OnStart() override { Select(0); }

 private:
  int selected_ = -1;
};

}  // namespace wardlux::app
