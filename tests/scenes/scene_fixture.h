#pragma once
// The app's real scenes in a test runtime: the UI, the renderer, recording
// audio and haptics, an in-memory clipboard, and an HTTP client that reaches
// the loopback content server serving the sample content.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/shell/settings.h"
#include "engine/automation/scene_driver.h"
#include "engine/render/framebuffer.h"
#include "engine/render/framebuffer_png.h"
#include "scenes/wardlux_scenes.h"
#include "tests/support/content_server_fixture.h"
#include "tests/support/scene_services.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_renderer.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

class SceneFixture : public ContentServerFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the app's scene list at `index`.
  void Open(int index);
  // Runs frames, letting real network time pass, until `done` or the
  // budget runs out.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000);
  void Render();
  // Writes the last frame where WARDLUX_SCREENSHOT_DIR says, if it is set.
  void Keep(const std::string& name);
  engine::SceneObject* Find(const std::string& path) { return driver->Find(path); }
  // Taps the centre of an object's rectangle: down, a frame, up, a frame.
  void Tap(const std::string& path);

  TempDir dataDir;
  scenes::SceneContext context;
  std::unique_ptr<TestRuntime> t;
  std::unique_ptr<SceneServices> services;
  std::unique_ptr<engine::SceneDriver> driver;
  std::unique_ptr<TestRenderer> drawing;
  std::unique_ptr<engine::Framebuffer> framebuffer;
};

}  // namespace wardlux::testing
