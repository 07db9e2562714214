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
    ui = InstallUi(*t.runtime);
    driver = std::make_unique<SceneDriver>(*t.runtime, ui->GetInput());
  }

  Runtime& GetRuntime() { return *t.runtime; }
  Input& GetInput() { return ui->GetInput(); }

  // A root canvas drawn in screen pixels.
  Canvas& MakeCanvas(std::string name = "Canvas") {
    SceneObject& object = t.runtime->CreateObject(std::move(name));
    object.AddComponent<LayoutRect>();
    return object.AddComponent<Canvas>();
  }

  // A rectangle pinned to its parent's centre.
  LayoutRect& MakeRect(SceneObject& parent, std::string name, Vector2 size, Vector2 anchored = {}) {
    SceneObject& object = parent.CreateChild(std::move(name));
    LayoutRect& rect = object.AddComponent<LayoutRect>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    return rect;
  }

  TestRuntime t;
  DeviceProfile profile;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<SceneDriver> driver;
};

}  // namespace wardlux::testing
