#pragma once
// A runtime with a device profile and the UI installed, an open empty scene
// to build widgets in, and the scene driver's finger: press, move, release
// and tap on the manual frame clock, one frame per step.

#include <string>

#include "engine/ui/image.h"
#include "tests/support/ui_runtime.h"

namespace wardlux::testing {

class UiFixture : public UiRuntime {
 public:
  explicit UiFixture(int width = 1000, int height = 2000) : UiRuntime(width, height) {
    t.OpenSceneBuiltBy([](engine::Scene&) {});
  }

  // A rectangle with an image that receives presses.
  engine::LayoutRect& MakeImage(engine::SceneObject& parent, std::string name, engine::Vector2 size,
                                engine::Vector2 anchored = {}) {
    engine::LayoutRect& rect = MakeRect(parent, std::move(name), size, anchored);
    rect.Owner().AddComponent<engine::Image>();
    return rect;
  }

  // The finger, through the scene driver: a frame per step.
  void Frame() { driver->Frames(1); }
  void Press(engine::Vector2 p) { driver->Press(p); }
  void Move(engine::Vector2 p) { driver->Move(p); }
  void Release(engine::Vector2 p) { driver->Release(p); }
  void Tap(engine::Vector2 p) { driver->TapAt(p); }
  // Presses at `from`, moves to `to` in `steps` frames and releases there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5) {
    driver->DragInSteps(from, to, steps);
  }
};

}  // namespace wardlux::testing
