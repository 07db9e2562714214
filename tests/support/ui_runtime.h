#pragma once
// A test runtime with a screen and the UI: the device profile of a
// `width` x `height` screen whose safe area is all of it, the UI installed,
// the scene driver on its input, and the builders the widget tests make
// their canvases and rectangles with. The fixture opens the scene it builds
// in when it is ready for one.

#include <memory>
#include <string>

#include "engine/automation/scene_driver.h"
#include "engine/core/scene_object.h"
#include "engine/device/device_profile.h"
#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

class UiRuntime {
 public:
  UiRuntime(int width, int height) {
    profile.screenWidth = width;
    profile.screenHeight = height;
    profile.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    t.runtime->Services().Provide(profile);
    ui = engine::InstallUi(*t.runtime);
    driver = std::make_unique<engine::SceneDriver>(*t.runtime, ui->GetInput());
  }

  engine::Runtime& GetRuntime() { return *t.runtime; }
  engine::Input& GetInput() { return ui->GetInput(); }

  // A root canvas drawn in screen pixels.
  engine::Canvas& MakeCanvas(std::string name = "Canvas") {
    engine::SceneObject& object = t.runtime->CreateObject(std::move(name));
    object.AddComponent<engine::LayoutRect>();
    return object.AddComponent<engine::Canvas>();
  }

  // A rectangle pinned to its parent's centre.
  engine::LayoutRect& MakeRect(engine::SceneObject& parent, std::string name, engine::Vector2 size,
                               engine::Vector2 anchored = {}) {
    engine::SceneObject& object = parent.CreateChild(std::move(name));
    engine::LayoutRect& rect = object.AddComponent<engine::LayoutRect>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    return rect;
  }

  TestRuntime t;
  engine::DeviceProfile profile;
  std::unique_ptr<engine::UiSystem> ui;
  std::unique_ptr<engine::SceneDriver> driver;
};

}  // namespace wardlux::testing
