/*
 * Brings up a complete main scene for a benchmark and takes it down again, starting the content
 * server before the services that are given its settings, and opening the scene last.
 */
#include "bench/scenes/bench_main_scene.h"

#include <cstdlib>
#include <filesystem>

#include "app/shell/main.h"
#include "engine/render/builtin_shaders.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux::bench {

BenchMainScene::BenchMainScene(
    const std::function<void(testing::BenchContentServer&)>& writeContent,
    std::vector<app::CategorySetting> categories) {
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  std::filesystem::path root = source ? source : ".";
  writeContent(content);
  content.Start();

  // The runtime is given pointers to this object's own members, so they must outlive it.
  runtime = std::make_unique<engine::Runtime>(
      engine::RuntimeServices{&clock, &log, &preferences, &random, &worker});
  services = std::make_unique<testing::SceneServices>(*runtime, clock, profile, content.Settings());
  fonts = engine::FontSet::Load().Value();
  engine::RegisterBuiltinShaders(shaders);
  renderer = std::make_unique<engine::SceneRenderer>(shaders, *fonts);
  frame = std::make_unique<engine::Framebuffer>(profile.screenWidth, profile.screenHeight);

  scenes::SceneContext context;
  context.assetRoot = root;
  context.dataDir = content.Folder() / "data";
  std::filesystem::create_directories(context.dataDir);
  (void)app::ApplySettingsFile(root / "config" / "settings.json", context.settings);
  // Set after the settings file is applied, so the benchmark's categories replace any that the
  // file sets.
  context.settings.categories = std::move(categories);
  runtime->SetSceneList(scenes::WardluxScenes(context));
  // Scene indices count from 0, so this opens the second scene in the list.
  runtime->OpenScene(1);
  runtime->FindObject("Services/Navigation")->GetComponent<app::Main>()->GotoApp();
}

BenchMainScene::~BenchMainScene() {
  // Scenes end first, while everything they use is still there.
  runtime->Shutdown();
  renderer.reset();
  // The services were built on the runtime, so they go before it.
  services.reset();
  runtime.reset();
}

}  // namespace wardlux::bench
