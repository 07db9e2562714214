#include "tests/scenes/scene_fixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_conversions.h"

namespace wardlux::testing {

void SceneFixture::SetUp() {
  ContentServerFixture::SetUp();
  if (HasFatalFailure())
    return;
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  context.assetRoot = source;
  context.dataDir = dataDir.Path();
  ASSERT_TRUE(
      ApplySettingsFile(context.assetRoot / "config" / "settings.json", context.settings).Ok());
  profile.screenWidth = 540;
  profile.screenHeight = 1200;
  profile.safeArea = {0, 0, 540, 1140};

  t = std::make_unique<TestRuntime>();
  audio = std::make_unique<SilentAudioOutput>(&t->clock);
  ServiceRegistry& services = t->runtime->Services();
  services.Provide<DeviceProfile>(profile);
  services.Provide<AudioOutput>(*audio);
  services.Provide<Haptics>(haptics);
  services.Provide<Clipboard>(clipboard);
  http = std::make_unique<HttpClient>(ClientSettings());
  httpHook = InstallHttpClient(*t->runtime, *http);
  ui = InstallUi(*t->runtime);

  auto loaded = FontSet::Load();
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  fonts = std::move(loaded).Value();
  RegisterBuiltinShaders(shaders);
  renderer = std::make_unique<FrameRenderer>(shaders, *fonts);
  framebuffer = std::make_unique<Framebuffer>(profile.screenWidth, profile.screenHeight);
  t->runtime->SetSceneList(WardluxScenes(context));
}

void SceneFixture::TearDown() {
  if (t) {
    t->runtime->Shutdown();
    UninstallHttpClient(*t->runtime, httpHook);
  }
  renderer.reset();
  ui.reset();
  t.reset();
  http.reset();
  ContentServerFixture::TearDown();
}

void SceneFixture::Open(int index) {
  t->runtime->OpenScene(index);
}

bool SceneFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done())
      return true;
    t->runtime->RunFrame();
    // Downloads take real time; the frame clock stays manual.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

void SceneFixture::Render() {
  renderer->Render(*t->runtime, *framebuffer);
}

void SceneFixture::Keep(const std::string& name) {
  const char* dir = std::getenv("WARDLUX_SCREENSHOT_DIR");
  if (!dir)
    return;
  Render();
  EXPECT_TRUE(SaveFramebufferPng(*framebuffer, std::filesystem::path(dir) / (name + ".png")).Ok());
}

void SceneFixture::Tap(const std::string& path) {
  SceneObject* object = Find(path);
  ASSERT_NE(object, nullptr) << path;
  LayoutRect* rect = object->GetComponent<LayoutRect>();
  ASSERT_NE(rect, nullptr) << path;
  Canvas* canvas = Canvas::FindRoot(*object);
  const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  auto corners = rect->WorldCorners();
  Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  Vector2 screen = WorldToScreenPoint(camera, centre);
  ui->GetInput().PointerDown(screen.x, screen.y);
  t->runtime->RunFrame();
  ui->GetInput().PointerUp(screen.x, screen.y);
  t->runtime->RunFrame();
}

}  // namespace wardlux::testing
