#pragma once
// A 360 x 800 phone whose safe area leaves 40 pixels at the bottom and 60 at
// the top, with the ad services (reserved insets, a recording URL opener),
// the renderer for screenshots, and a small app below the ads: a
// screen-pixel canvas with a safe-area panel holding a full-panel button
// that counts its clicks and a list row pinned to the panel's bottom edge.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/safe_area.h"
#include "engine/automation/screen_geometry.h"
#include "engine/device/recording_url_opener.h"
#include "engine/device/reserved_insets.h"
#include "engine/media/texture.h"
#include "engine/render/framebuffer.h"
#include "engine/render/framebuffer_png.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/support/test_renderer.h"
#include "tests/support/ui_runtime.h"

namespace wardlux::testing {

class AdFixture : public ::testing::Test, public UiRuntime, public TestRenderer {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 800;
  static constexpr float kSafeBottom = 40;
  static constexpr float kSafeTop = 60;
  static constexpr float kRowHeight = 50;

  AdFixture() : UiRuntime(kWidth, kHeight), frame(kWidth, kHeight) {
    profile.safeArea = {0, kSafeBottom, kWidth, kHeight - kSafeBottom - kSafeTop};
    t.runtime->Services().Provide(insets);
    t.runtime->Services().Provide<engine::UrlOpener>(urls);
    t.OpenSceneBuiltBy([this](engine::Scene&) { BuildApp(); }, "App");
    t.Frames(1);
  }

  ~AdFixture() override { ui.reset(); }

  void BuildApp() {
    engine::SceneObject& canvas = MakeCanvas().Owner();
    engine::LayoutRect& panel = MakeRect(canvas, "SafeArea", {0, 0});
    panel.Owner().AddComponent<app::SafeArea>();
    panelRect = &panel;
    engine::LayoutRect& button = MakeRect(panel.Owner(), "Button", {0, 0});
    button.SetAnchors({0, 0}, {1, 1});
    button.Owner().AddComponent<engine::Image>().SetColor({0.85f, 0.88f, 0.95f, 1});
    button.Owner().AddComponent<engine::Button>().OnClick().AddListener([this] { ++appClicks; });
    engine::LayoutRect& row = MakeRect(panel.Owner(), "Row", {0, kRowHeight});
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.Owner().AddComponent<engine::Image>().SetColor({0.25f, 0.55f, 0.3f, 1});
    rowRect = &row;
  }

  // A creative of `width` x `height` drawn here: a blue field with a yellow
  // frame two pixels wide and a white diagonal, so that fit and scaling
  // show in a screenshot.
  static engine::TexturePtr MakeCreative(int width, int height) {
    engine::TexturePtr texture = engine::Texture::Create(width, height).Value();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool frame = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
        const bool diagonal = std::abs(x * height - y * width) < width + height;
        engine::Color32 colour = frame      ? engine::Color32{250, 200, 30, 255}
                                 : diagonal ? engine::Color32{255, 255, 255, 255}
                                            : engine::Color32{30, 90, 200, 255};
        texture->SetPixel(x, y, colour);
      }
    }
    return texture;
  }

  engine::Rect Bounds(const std::string& path) {
    engine::SceneObject* object = t.runtime->FindObject(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? engine::ScreenBounds(*object).value_or(engine::Rect{}) : engine::Rect{};
  }

  // Renders the frame and keeps it where WARDLUX_SCREENSHOT_DIR says.
  void Keep(const std::string& name) {
    renderer->Render(*t.runtime, frame);
    if (const char* dir = std::getenv("WARDLUX_SCREENSHOT_DIR")) {
      EXPECT_TRUE(
          engine::SaveFramebufferPng(frame, std::filesystem::path(dir) / (name + ".png")).Ok());
    }
  }

  engine::ReservedInsets insets;
  engine::RecordingUrlOpener urls;
  engine::Framebuffer frame;
  engine::LayoutRect* panelRect = nullptr;
  engine::LayoutRect* rowRect = nullptr;
  int appClicks = 0;
};

}  // namespace wardlux::testing
