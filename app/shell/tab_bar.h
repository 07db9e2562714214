#pragma once
// A row of tabs, each showing one page and hiding the others; the selected
// tab is drawn in the selected colour. The first tab is selected at start.
// Pages may share a screen that holds them (the catalog's lists, with the
// catalog's loading animation and notices over them): it is shown while
// one of its tabs is selected and hidden while another tab's page is, so
// nothing of it shows through a page of another screen.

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
    engine::Ref<engine::SceneObject> screen;  // optional: the object holding the page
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
