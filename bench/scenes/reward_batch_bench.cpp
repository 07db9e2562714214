// The reward gallery of the real main scene, its tab selected, with a
// catalog of 1,010 pictures served by the in-process content server: how
// long the main thread takes to make one batch of 10 tiles when the grid
// reaches its bottom (the copies of the real tile template, each
// initialised from the preferences and wired to its buttons). Preview
// downloads are not counted: between batches the clock stops until every
// preview has come.
//
//   BM_TileBatch/0         the batch alone, its previews not asked for
//                          (the catalog names none)
//   BM_TileBatch/1         the batch with its 10 preview requests sent,
//                          which is what the gallery does
//   BM_TileBatchAndLayout  the batch and the frame that lays the grid out
//                          with it (the runtime's steps and the layout, no
//                          drawing; no previews, whose decoding would
//                          land in that frame), for the first ten batches after the
//                          first: a layout after a change covers the whole
//                          grid, so its time grows with the tiles there.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/rewards/image_reward_loader.h"
#include "app/shell/tab_bar.h"
#include "bench/scenes/bench_main_scene.h"
#include "engine/core/math/color32.h"
#include "engine/media/png_encoder.h"
#include "engine/media/texture.h"

namespace wardlux::bench {
namespace {

constexpr int kBatches = 100;
constexpr int kEntries = 10 * (kBatches + 1);
const char* kGallery = "Canvas/SafeArea/GameApp/Screens/Rewards";

void WriteContent(testing::BenchContentServer& content, bool withPreviews) {
  auto preview = engine::Texture::Create(256, 256, engine::Color32{120, 200, 90, 255}).Value();
  std::vector<std::uint8_t> png = engine::EncodePng(*preview).Value();
  content.Write("/apps/Wardlux/gfx/preview.png", std::string(png.begin(), png.end()));
  std::string catalog = "[";
  for (int i = 0; i < kEntries; ++i) {
    if (i)
      catalog += ",";
    catalog += "{\"id\":\"picture_" + std::to_string(i) + "\",\"previewUrl\":\"" +
               (withPreviews ? "https://content.wardlux.com/apps/Wardlux/gfx/preview.png" : "") +
               "\",\"requiredViews\":" + std::to_string(i % 4) + "}";
  }
  content.Write("/apps/Wardlux/gfx/images.json", catalog + "]");
}

struct Gallery : BenchMainScene {
  explicit Gallery(bool withPreviews)
      : BenchMainScene(
            [withPreviews](testing::BenchContentServer& server) {
              WriteContent(server, withPreviews);
            },
            {{"Shirts", "https://content.wardlux.com/none.json"}}) {
    engine::SceneObject* screen = runtime->FindObject(kGallery);
    loader = screen->GetComponent<app::ImageRewardLoader>();
    auto* tabs = runtime->FindObject("Canvas/SafeArea/GameApp/Tabs")->GetComponent<app::TabBar>();
    for (std::size_t i = 0; i < tabs->tabs.size(); ++i) {
      if (tabs->tabs[i].page.Get() == screen)
        tabs->Select(static_cast<int>(i));
    }
    Settle();
  }
  // Runs frames until the catalog has come and nothing is downloading.
  void Settle() {
    for (int i = 0; i < 200000; ++i) {
      runtime->RunFrame();
      if (loader->CatalogTaskDone() && services->http.InFlightCount() == 0)
        return;
    }
  }
  bool Ready() const { return loader->LoadedCount() == 10 && loader->Owner().ActiveInHierarchy(); }

  app::ImageRewardLoader* loader = nullptr;
};

void BM_TileBatch(benchmark::State& state) {
  Gallery gallery(state.range(0) != 0);
  if (!gallery.Ready()) {
    state.SkipWithError("the catalog did not come");
    return;
  }
  for (auto _ : state) {
    gallery.loader->OnScroll({0, 0});
    state.PauseTiming();
    gallery.Settle();
    state.ResumeTiming();
  }
  state.counters["tiles"] = gallery.loader->LoadedCount();
}
BENCHMARK(BM_TileBatch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(kBatches);

void BM_TileBatchAndLayout(benchmark::State& state) {
  // No previews, whose downloads would finish and decode inside the frame.
  Gallery gallery(false);
  if (!gallery.Ready()) {
    state.SkipWithError("the catalog did not come");
    return;
  }
  for (auto _ : state) {
    gallery.loader->OnScroll({0, 0});
    gallery.runtime->RunFrame();
    state.PauseTiming();
    gallery.Settle();
    state.ResumeTiming();
  }
  state.counters["tiles"] = gallery.loader->LoadedCount();
}
BENCHMARK(BM_TileBatchAndLayout)->Unit(benchmark::kMicrosecond)->Iterations(10);

}  // namespace
}  // namespace wardlux::bench
