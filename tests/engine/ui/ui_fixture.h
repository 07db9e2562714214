#pragma once
// A runtime with a device profile and the UI installed, an open empty scene
// to build widgets in, and a finger: press, move, release and tap on the
// manual frame clock, one frame per step.

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/device/device_profile.h"
#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

class UiFixture {
 public:
  explicit UiFixture(int width = 1000, int height = 2000) {
    profile.screenWidth = width;
    profile.screenHeight = height;
    profile.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    t.runtime->Services().Provide(profile);
    ui = InstallUi(*t.runtime);
    t.OpenSceneBuiltBy([](Scene&) {});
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

  // A rectangle with an image that receives presses.
  LayoutRect& MakeImage(SceneObject& parent, std::string name, Vector2 size,
                        Vector2 anchored = {}) {
    LayoutRect& rect = MakeRect(parent, std::move(name), size, anchored);
    rect.Owner().AddComponent<Image>();
    return rect;
  }

  void Frame() { t.Frames(1); }
  void Press(Vector2 p) {
    GetInput().PointerDown(p.x, p.y);
    Frame();
  }
  void Move(Vector2 p) {
    GetInput().PointerMove(p.x, p.y);
    Frame();
  }
  void Release(Vector2 p) {
    GetInput().PointerUp(p.x, p.y);
    Frame();
  }
  void Tap(Vector2 p) {
    Press(p);
    Release(p);
  }
  // Presses at `from`, moves to `to` in `steps` frames and releases there.
  void Drag(Vector2 from, Vector2 to, int steps = 5) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
      float f = static_cast<float>(i) / static_cast<float>(steps);
      Move(from + (to - from) * f);
    }
    Release(to);
  }

  TestRuntime t;
  DeviceProfile profile;
  std::unique_ptr<UiSystem> ui;
};

}  // namespace wardlux::testing
