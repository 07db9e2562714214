#pragma once
// The real main scene for the scene benchmarks: the in-process content
// server with the content a benchmark writes, the scene services, the
// renderer and a framebuffer of the default phone's 1080 x 2400, and the
// main scene opened on its app panel with the catalog showing the given
// categories. Frames run on the real clock.

#include <functional>
#include <memory>
#include <vector>

#include "app/shell/settings.h"
#include "engine/core/background_worker.h"
#include "engine/core/log.h"
#include "engine/core/preference_store.h"
#include "engine/core/random.h"
#include "engine/core/real_frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/render/font_set.h"
#include "engine/render/framebuffer.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/scene_renderer.h"
#include "tests/support/bench_content_server.h"
#include "tests/support/scene_services.h"

namespace wardlux::bench {

struct BenchMainScene {
  // `writeContent` fills the server's folder before it starts.
  BenchMainScene(const std::function<void(testing::BenchContentServer&)>& writeContent,
                 std::vector<app::CategorySetting> categories);
  ~BenchMainScene();
  BenchMainScene(const BenchMainScene&) = delete;
  BenchMainScene& operator=(const BenchMainScene&) = delete;

  testing::BenchContentServer content;
  engine::RealFrameClock clock;
  engine::Log log;
  engine::PreferenceStore preferences;
  engine::Random random{1};
  engine::ThreadWorker worker;
  engine::DeviceProfile profile;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<testing::SceneServices> services;
  std::unique_ptr<engine::FontSet> fonts;
  engine::ShaderRegistry shaders;
  std::unique_ptr<engine::SceneRenderer> renderer;
  std::unique_ptr<engine::Framebuffer> frame;
};

}  // namespace wardlux::bench
