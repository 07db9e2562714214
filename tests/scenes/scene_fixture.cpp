/*
 * Builds a running copy of the app's real scenes for a test and takes it apart again. SetUp makes
 * the runtime first, then the services, driver and renderer around it, and hands it the scene list
 * that Open picks from by index. Tests then send input through the driver with Tap and run frames
 * with RunUntil until a condition holds. Keep draws the current state into the framebuffer and
 * saves it.
 */
#include "tests/scenes/scene_fixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/files.h"
#include "tests/support/pump_until.h"

namespace wardlux::testing {

void SceneFixture::SetUp() {
  ContentServerFixture::SetUp();
  // A failed ASSERT in the base SetUp only returns from that function, so it has to be checked for
  // here.
  if (HasFatalFailure())
    return;
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  context.assetRoot = source;
  context.dataDir = dataDir.Path();
  ASSERT_TRUE(
      app::ApplySettingsFile(context.assetRoot / "config" / "settings.json", context.settings)
          .Ok());
  engine::DeviceProfile profile;
  profile.screenWidth = 540;
  profile.screenHeight = 1200;
  profile.safeArea = {0, 0, 540, 1140};

  t = std::make_unique<TestRuntime>();
  services = std::make_unique<SceneServices>(*t->runtime, t->clock, profile, ClientSettings());
  driver = std::make_unique<engine::SceneDriver>(*t->runtime, services->ui->GetInput());
  drawing = std::make_unique<TestRenderer>();
  ASSERT_NE(drawing->renderer, nullptr);
  framebuffer = std::make_unique<engine::Framebuffer>(profile.screenWidth, profile.screenHeight);
  t->runtime->SetSceneList(scenes::WardluxScenes(context));
}

void SceneFixture::TearDown() {
  // Scenes end first, while everything they use is still there.
  if (t)
    t->runtime->Shutdown();
  // The reverse of the order in SetUp, since the services and the driver were built on the runtime
  // in t.
  drawing.reset();
  driver.reset();
  services.reset();
  t.reset();
  ContentServerFixture::TearDown();
}

void SceneFixture::Open(int index) {
  t->runtime->OpenScene(index);
}

bool SceneFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
  return PumpUntil(
      done, [&] { t->runtime->RunFrame(); }, maxFrames);
}

void SceneFixture::Render() {
  drawing->renderer->Render(*t->runtime, *framebuffer);
}

void SceneFixture::Keep(const std::string& name) {
  const char* dir = std::getenv("WARDLUX_SCREENSHOT_DIR");
  if (!dir)
    return;
  Render();
  EXPECT_TRUE(
      engine::SaveFramebufferPng(*framebuffer, std::filesystem::path(dir) / (name + ".png")).Ok());
}

void SceneFixture::Tap(const std::string& path) {
  engine::Status tapped = driver->Tap(path);
  ASSERT_TRUE(tapped.Ok()) << tapped.ErrorMessage();
}

}  // namespace wardlux::testing
