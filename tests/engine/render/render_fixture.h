#pragma once
// A runtime with a device profile of a small screen, the UI installed, an
// open empty scene, the fonts, the built-in shaders and a frame renderer
// drawing into a framebuffer of the screen's size.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/device/device_profile.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/font_set.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/framebuffer.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

class RenderFixture {
 public:
  RenderFixture(int width, int height) : framebuffer(width, height) {
    profile.screenWidth = width;
    profile.screenHeight = height;
    profile.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    t.runtime->Services().Provide(profile);
    ui = InstallUi(*t.runtime);
    t.OpenSceneBuiltBy([](Scene&) {});
    auto loaded = FontSet::Load();
    EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.ErrorMessage());
    if (loaded.Ok())
      fonts = std::move(loaded).Value();
    RegisterBuiltinShaders(shaders);
    renderer = std::make_unique<FrameRenderer>(shaders, *fonts);
  }

  Runtime& GetRuntime() { return *t.runtime; }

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

  Image& MakeImage(SceneObject& parent, std::string name, Vector2 size, Vector2 anchored,
                   Color color) {
    LayoutRect& rect = MakeRect(parent, std::move(name), size, anchored);
    Image& image = rect.Owner().AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  void Render() { renderer->Render(*t.runtime, framebuffer); }

  TestRuntime t;
  DeviceProfile profile;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<FontSet> fonts;
  ShaderRegistry shaders;
  std::unique_ptr<FrameRenderer> renderer;
  Framebuffer framebuffer;
};

}  // namespace wardlux::testing
