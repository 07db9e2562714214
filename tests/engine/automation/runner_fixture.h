#pragma once
// A small app for the driver's tests: a runtime on a manual frame clock with
// a device profile of a 240 x 480 screen, the UI, the renderer drawing the
// screenshots, and a scene of plain engine widgets: a red background, two
// buttons of the same name that count their clicks, a label, a toggle, a
// filled bar, an inactive object and a scroll view whose content is 600
// pixels tall in a 200-pixel viewport. The dump's toasts, haptic impacts
// and ads are whatever the test puts in `toasts`, `haptics` and `ads`.
// RunScript parses a
// script and runs it frame by frame like the program.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/automation/automation_script.h"
#include "engine/automation/script_runner.h"
#include "engine/device/memory_clipboard.h"
#include "engine/render/framebuffer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/script_frames.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_renderer.h"
#include "tests/support/ui_runtime.h"

namespace wardlux::testing {

class RunnerFixture : public ::testing::Test, public UiRuntime, public TestRenderer {
 protected:
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 480;
  static constexpr float kContentHeight = 600;

  RunnerFixture() : UiRuntime(kWidth, kHeight), screenshot(kWidth, kHeight) {
    t.OpenSceneBuiltBy([](engine::Scene&) {});
    BuildScene();
  }

  ~RunnerFixture() override { ui.reset(); }

  void BuildScene() {
    engine::SceneObject& root = MakeCanvas().Owner();
    engine::LayoutRect& background = MakeRect(root, "Background", {0, 0}, {});
    background.SetAnchors({0, 0}, {1, 1});
    engine::Image& backdrop = background.Owner().AddComponent<engine::Image>();
    backdrop.SetColor({1, 0, 0, 1});
    backdrop.SetPointerTarget(engine::PointerTarget::kPassesThrough);

    for (int i = 0; i < 2; ++i) {
      engine::LayoutRect& rect = MakeRect(root, "Button", {80, 40}, {i == 0 ? -60.0f : 60.0f, 150});
      rect.Owner().AddComponent<engine::Image>().SetColor({0.2f, 0.2f, 0.9f, 1});
      rect.Owner().AddComponent<engine::Button>().OnClick().AddListener([this, i] { ++clicks[i]; });
    }
    label = &MakeRect(root, "Label", {200, 30}, {0, 100}).Owner().AddComponent<engine::Text>();
    label->SetText("Hello");
    engine::LayoutRect& toggleRect = MakeRect(root, "Toggle", {40, 40}, {-80, 60});
    toggleRect.Owner().AddComponent<engine::Image>();
    toggle = &toggleRect.Owner().AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);

    engine::LayoutRect& barRect = MakeRect(root, "Bar", {100, 10}, {40, 60});
    engine::TexturePtr barTexture = engine::Texture::Create(4, 4).Value();
    bar = &barRect.Owner().AddComponent<engine::Image>();
    bar->SetSprite(engine::Sprite::Create(barTexture, {0, 0, 4, 4}, {0.5f, 0.5f}, "bar").Value());
    bar->SetType(engine::ImageType::kFilled);
    bar->SetFillMethod(engine::FillMethod::kHorizontal);
    bar->SetFillAmount(0.25f);

    MakeRect(root, "Hidden", {10, 10}, {0, 0}).Owner().Hide();

    // The list: a 200 x 200 view at the lower half with content anchored at
    // its top, ten rows of 60 pixels.
    engine::LayoutRect& view = MakeRect(root, "List", {200, 200}, {0, -100});
    view.Owner().AddComponent<engine::Image>().SetColor({0.9f, 0.9f, 0.9f, 1});
    list = &view.Owner().AddComponent<engine::ScrollRect>();
    engine::LayoutRect& viewport = MakeRect(view.Owner(), "Viewport", {0, 0}, {});
    viewport.SetAnchors({0, 0}, {1, 1});
    content = &MakeRect(viewport.Owner(), "Content", {0, kContentHeight}, {});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    for (int i = 0; i < 10; ++i) {
      engine::LayoutRect& row = MakeRect(content->Owner(), "Row", {0, 56}, {0, -30.0f - 60.0f * i});
      row.SetAnchors({0, 1}, {1, 1});
      row.Owner().AddComponent<engine::Image>().SetColor({0.3f, 0.8f, 0.3f, 1});
    }
    list->SetViewport(&viewport);
    list->SetContent(content);
  }

  engine::ScriptTarget Target() {
    engine::ScriptTarget target;
    target.runtime = t.runtime.get();
    target.input = &ui->GetInput();
    target.currentFrame = [this]() -> const engine::Framebuffer& {
      renderer->Render(*t.runtime, screenshot);
      return screenshot;
    };
    target.dump.clipboard = &clipboard;
    target.dump.log = t.capture.get();
    target.dump.toasts = [this] { return toasts; };
    target.dump.haptics = [this] { return haptics; };
    target.dump.ads = [this] { return ads; };
    target.outputDir = output.Path();
    return target;
  }

  // Parses and runs `text` as the program would, at most `maxFrames`
  // frames; the progress it ended with. A parse error fails the test.
  engine::ScriptProgress RunScript(const std::string& text, int maxFrames = 5000) {
    auto script = engine::ParseScript(text, "test.script");
    EXPECT_TRUE(script.Ok()) << (script.Ok() ? "" : script.ErrorMessage());
    if (!script.Ok())
      return engine::ScriptProgress::kFailed;
    runner = std::make_unique<engine::ScriptRunner>(std::move(*script), Target());
    return RunScriptFrames(*runner, *t.runtime, maxFrames);
  }

  engine::Framebuffer screenshot;
  std::vector<engine::DumpToast> toasts;
  std::vector<engine::DumpHaptic> haptics;
  engine::DumpAds ads;
  engine::MemoryClipboard clipboard;
  TempDir output;
  std::unique_ptr<engine::ScriptRunner> runner;

  int clicks[2] = {0, 0};
  engine::Text* label = nullptr;
  engine::Toggle* toggle = nullptr;
  engine::Image* bar = nullptr;
  engine::ScrollRect* list = nullptr;
  engine::LayoutRect* content = nullptr;
};

}  // namespace wardlux::testing
