// One frame of the real main scene at the default phone's 1080 x 2400 (the
// runtime's steps, the layout and the drawing at full size) with the
// catalog's first page on screen, and with ads: none, a banner in its
// bottom slot, a rewarded ad's full-screen layer, or both. Neither creative
// comes at the size it is shown at (a 640 x 100 banner shown across the
// 1080-pixel width, a 720 x 1280 picture fitted to the screen), and the
// layer's countdown runs all through.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/main.h"
#include "bench/scenes/bench_main_scene.h"
#include "engine/core/background_worker.h"
#include "engine/core/log.h"
#include "engine/core/preference_store.h"
#include "engine/core/random.h"
#include "engine/core/real_frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/media/png_encoder.h"
#include "engine/media/texture.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/font_set.h"
#include "engine/ui/scene_renderer.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/banner_slot.h"
#include "scenes/wardlux_scenes.h"
#include "tests/support/bench_content_server.h"
#include "tests/support/scene_services.h"

namespace wardlux::bench {
namespace {

constexpr int kEntries = 40;
constexpr int kRowsOnScreen = 10;
const char* kContentPath = "Canvas/SafeArea/GameApp/Screens/Catalog/List0/Viewport/Content";

enum AdsShown { kNoAds = 0, kBanner = 1, kOverlay = 2, kBannerAndOverlay = 3 };

engine::TexturePtr Creative(int width, int height) {
  engine::TexturePtr picture = engine::Texture::Create(width, height).Value();
  for (int y = 0; y < height; ++y) {
    const auto shade = static_cast<std::uint8_t>(y * 255 / height);
    for (int x = 0; x < width; ++x)
      picture->SetPixel(x, y, engine::Color32{shade, 140, static_cast<std::uint8_t>(x % 256), 255});
  }
  return picture;
}

void WriteContent(testing::BenchContentServer& content) {
  std::vector<std::uint8_t> icon = engine::EncodePng(*Creative(128, 128)).Value();
  content.Write("/icons/a.png", std::string(icon.begin(), icon.end()));
  std::string feed = "[";
  for (int i = 0; i < kEntries; ++i) {
    feed += (i ? "," : "") + std::string("{\"Name\":\"") + std::to_string(2000000000 + i) +
            "\",\"IconUrl\":\"https://content.wardlux.com/icons/a.png\"}";
  }
  content.Write("/feed.json", feed + "]");
}

struct MainScene : BenchMainScene {
  MainScene() : BenchMainScene(WriteContent, {{"Feed", "https://content.wardlux.com/feed.json"}}) {
    for (int i = 0; i < 100000 && Rows() < kRowsOnScreen; ++i)
      runtime->RunFrame();
    banner = std::make_unique<platform::BannerSlot>(*runtime);
    overlay = std::make_unique<platform::AdOverlay>(*runtime);
  }
  ~MainScene() {
    rewarded.reset();
    overlay.reset();
    banner.reset();
  }
  std::size_t Rows() const {
    const engine::SceneObject* list = runtime->FindObject(kContentPath);
    return list ? list->ChildCount() : 0;
  }
  void ShowAds(int shown) {
    if (shown & kBanner)
      banner->Show({Creative(640, 100), "https://ads.test/banner", {1080, 170}}, {});
    if (shown & kOverlay) {
      platform::FullScreenAdContent ad{platform::FullScreenAdKind::kRewarded,
                                       {Creative(720, 1280), "https://ads.test/ad", {720, 1280}},
                                       1e9};
      rewarded = std::make_unique<platform::FullScreenAd>(*overlay, std::move(ad),
                                                          platform::FullScreenAdEvents{});
      rewarded->Show();
    }
    // Lets the screens settle around the banner before frames are counted.
    for (int i = 0; i < 5; ++i)
      runtime->RunFrame();
  }

  std::unique_ptr<platform::BannerSlot> banner;
  std::unique_ptr<platform::AdOverlay> overlay;
  std::unique_ptr<platform::FullScreenAd> rewarded;
};

// The argument says which ads are up: 0 none, 1 the banner, 2 the
// full-screen layer, 3 both.
void BM_MainSceneFrameWithAds(benchmark::State& state) {
  MainScene scene;
  if (scene.Rows() < kRowsOnScreen) {
    state.SkipWithError("the catalog's first page was not built");
    return;
  }
  scene.ShowAds(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.runtime->NoteChange();
    scene.runtime->RunFrame();
    scene.renderer->Draw(*scene.runtime, *scene.frame);
  }
  state.counters["drawn"] = static_cast<double>(scene.renderer->LastFrame().itemsDrawn);
}
BENCHMARK(BM_MainSceneFrameWithAds)
    ->Arg(kNoAds)
    ->Arg(kBanner)
    ->Arg(kOverlay)
    ->Arg(kBannerAndOverlay)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
}  // namespace wardlux::bench
