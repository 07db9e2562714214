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
    t.OpenSceneBuiltBy([](engine::Scene&) {});
  }

  engine::Image& MakeImage(engine::SceneObject& parent, std::string name, engine::Vector2 size,
                           engine::Vector2 anchored, engine::Color color) {
    engine::LayoutRect& rect = MakeRect(parent, std::move(name), size, anchored);
    engine::Image& image = rect.Owner().AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
  }

  void Render() { renderer->Render(*t.runtime, framebuffer); }

  engine::Framebuffer framebuffer;
};

}  // namespace wardlux::testing
