#pragma once
// A runtime with a device profile of a small screen, the UI installed, an
// open empty scene, the fonts, the built-in shaders and a scene renderer
// drawing into a framebuffer of the screen's size.

#include <string>

#include "engine/render/framebuffer.h"
#include "engine/ui/image.h"
#include "tests/support/test_renderer.h"
#include "tests/support/ui_runtime.h"

namespace wardlux::testing {

class RenderFixture : public UiRuntime, public TestRenderer {
 public:
  RenderFixture(int width, int height) : UiRuntime(width, height), framebuffer(width, height) {
    t.OpenSceneBuiltBy([](Scene&) {});
  }

  Image& MakeImage(SceneObject& parent, std::string name, Vector2 size, Vector2 anchored,
                   Color color) {
    LayoutRect& rect = MakeRect(parent, std::move(name), size, anchored);
    Image& image = rect.Owner().AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  void Render() { renderer->Render(*t.runtime, framebuffer); }

  Framebuffer framebuffer;
};

}  // namespace wardlux::testing
