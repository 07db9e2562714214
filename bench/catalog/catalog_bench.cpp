// The catalog screen against the in-process content server over HTTPS, as
// the app runs it:
//
//   BM_StartToFirstPage  from the start step (which sends the feed request)
//                        to page 0 built, 10 rows after their 10 icon
//                        downloads, with the server holding every request
//                        50 ms. The argument is the pause between frames in
//                        ms: 0 polls as fast as it can, 16 is the pace of a
//                        60 Hz screen. A fresh client each time, so the
//                        first TLS handshake is included.
//   BM_ElevenSequentialRoundTrips  its reference: the same 11 requests one
//                        after the other, polled without pause.
//   BM_ThousandRows      one page of 1,000 rows with 96 x 96 icons (the
//                        sample content's size), no delay. Counts the bytes
//                        asked of operator new on the main thread while the
//                        page is built (all of them, and what is still held
//                        afterwards) and the resident set's growth, per row.
//   BM_FrameWithThousandRows  one frame of the screen once those 1,000 rows
//                        are built and nothing is downloading: what a long
//                        list costs every frame.
//
// The frame clock follows real time here, so the feed's 3.0 s time-out is
// the app's; neither benchmark comes near it.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "app/catalog/load_items.h"
#include "engine/core/background_worker.h"
#include "engine/core/log.h"
#include "engine/core/math/color32.h"
#include "engine/core/preference_store.h"
#include "engine/core/random.h"
#include "engine/core/real_frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/device/memory_clipboard.h"
#include "engine/media/png_encoder.h"
#include "engine/media/texture.h"
#include "engine/net/http_client.h"
#include "engine/net/http_client_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/support/bench_content_server.h"
#include "tools/content_server/content_server.h"

namespace {

// Bytes asked of operator new on the thread that counts (the main thread,
// which runs every step of the screen); the server's threads are not.
thread_local bool counting = false;
thread_local std::int64_t bytesAsked = 0;
thread_local std::int64_t bytesHeld = 0;

void* CountedAlloc(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p)
    throw std::bad_alloc();
  if (counting) {
    auto usable = static_cast<std::int64_t>(malloc_usable_size(p));
    bytesAsked += usable;
    bytesHeld += usable;
  }
  return p;
}

void CountedFree(void* p) {
  if (!p)
    return;
  if (counting)
    bytesHeld -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
  return CountedAlloc(size);
}
void operator delete(void* p) noexcept {
  CountedFree(p);
}
void operator delete[](void* p) noexcept {
  CountedFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
  CountedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  CountedFree(p);
}

namespace wardlux::bench {
namespace {

constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";
constexpr const char* kLargeFeedPath = "/apps/Wardlux/feeds/large.json";
constexpr int kLargeRows = 1000;

std::string IconPath(int i) {
  return "/apps/Wardlux/icons/bench/" + std::to_string(i) + ".png";
}

class BenchContent {
 public:
  BenchContent() {
    auto texture = engine::Texture::Create(96, 96, engine::Color32{40, 120, 200, 255}).Value();
    for (int y = 0; y < 96; ++y) {
      for (int x = 0; x < 96; ++x) {
        texture->SetPixel(x, y,
                          engine::Color32{static_cast<std::uint8_t>(x * 2),
                                          static_cast<std::uint8_t>(y * 2), 90, 255});
      }
    }
    std::vector<std::uint8_t> png = engine::EncodePng(*texture).Value();
    for (int i = 0; i < kLargeRows; ++i)
      server_.Write(IconPath(i), std::string(png.begin(), png.end()));
    server_.Write(kFeedPath, Feed(20));
    server_.Write(kLargeFeedPath, Feed(kLargeRows));
    server_.Start();
  }

  tools::ContentServer& Server() { return server_.Server(); }
  const engine::HttpClientSettings& Settings() const { return server_.Settings(); }
  std::string Url(const std::string& path) const { return server_.Url(path); }

 private:
  std::string Feed(int count) const {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
      if (i > 0)
        text += ",";
      text += R"({"Name":")" + std::to_string(1000000000 + i) + R"(","IconUrl":")" +
              server_url_prefix_ + IconPath(i) + R"("})";
    }
    return text + "]";
  }

  // The server is not running yet when the feeds are written; its URLs take
  // the primary host's real name and the default HTTPS port.
  std::string server_url_prefix_ = "https://content.wardlux.com";
  testing::BenchContentServer server_;
};

BenchContent& Content() {
  static BenchContent content;
  return content;
}

// A runtime on the real clock with the UI, the HTTP client and the services
// the screen reaches, and the catalog scene with one category.
class CatalogRun {
 public:
  CatalogRun(const std::string& feedUrl, std::int32_t subsetSize)
      : runtime_(engine::RuntimeServices{&clock_, &log_, &preferences_, &random_, &worker_}),
        client_(Content().Settings()) {
    profile_.screenWidth = 1080;
    profile_.screenHeight = 2400;
    runtime_.Services().Provide(profile_);
    runtime_.Services().Provide<engine::Clipboard>(clipboard_);
    engine::InstallHttpClient(runtime_, client_);
    ui_ = engine::InstallUi(runtime_);
    runtime_.SetSceneList(
        {engine::SceneDefinition{"Catalog", {}, [this, feedUrl, subsetSize](engine::Scene& scene) {
                                   Build(scene, feedUrl, subsetSize);
                                 }}});
  }
  ~CatalogRun() {
    runtime_.Shutdown();
    ui_.reset();
  }

  // Opens the scene: the start step sends the feed request inside this call.
  void Open() { runtime_.OpenScene(0); }
  void Frame() { runtime_.RunFrame(); }
  bool PageBuilt(std::size_t rows) const {
    return panel_->Owner().ChildCount() >= rows && !catalog_->IsLoadingPage();
  }

 private:
  void Build(engine::Scene& scene, const std::string& feedUrl, std::int32_t subsetSize) {
    engine::SceneObject& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::LayoutRect>();
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& list = canvas.CreateChild("List");
    panel_ = &list.AddComponent<engine::LayoutRect>();
    panel_->SetSizeDelta({1000, 2000});
    list.AddComponent<engine::VerticalLayoutGroup>();

    engine::SceneObject& row = scene.CreateTemplate("Row");
    row.AddComponent<engine::LayoutRect>().SetSizeDelta({1000, 120});
    row.AddComponent<engine::Image>();
    row.AddComponent<engine::Button>();
    engine::SceneObject& icon = row.CreateChild("Icon");
    icon.AddComponent<engine::LayoutRect>().SetSizeDelta({96, 96});
    icon.AddComponent<engine::Image>();
    engine::SceneObject& name = row.CreateChild("Name");
    name.AddComponent<engine::LayoutRect>().SetSizeDelta({600, 80});
    name.AddComponent<engine::Text>();
    engine::SceneObject& favourite = row.CreateChild("Favourite");
    favourite.AddComponent<engine::LayoutRect>().SetSizeDelta({80, 80});
    favourite.AddComponent<engine::Image>();
    favourite.AddComponent<engine::Toggle>().SetIsOnWithoutNotify(false);

    engine::SceneObject& loading = scene.CreateRoot("Loading");
    catalog_ = &scene.CreateRoot("Catalog").AddComponent<app::LoadItems>();
    catalog_->categoryContentPanels.push_back({feedUrl, panel_});
    catalog_->buttonTemplate = &row;
    catalog_->subsetSize = subsetSize;
    catalog_->loadingAnimationObject = &loading;
    catalog_->primaryHostName = "content.wardlux.com";
    catalog_->fallbackHostName = "content.wardlux.net";
  }

  engine::RealFrameClock clock_;
  engine::Log log_;
  engine::PreferenceStore preferences_;
  engine::Random random_{1};
  engine::FrameStepWorker worker_;
  engine::DeviceProfile profile_;
  engine::MemoryClipboard clipboard_;
  engine::Runtime runtime_;
  engine::HttpClient client_;
  std::unique_ptr<engine::UiSystem> ui_;
  engine::LayoutRect* panel_ = nullptr;
  app::LoadItems* catalog_ = nullptr;
};

void BM_StartToFirstPage(benchmark::State& state) {
  const auto pause = std::chrono::milliseconds(state.range(0));
  tools::FaultRule delay;
  delay.path = "*";
  delay.delayMs = 50;
  if (engine::Status set = Content().Server().SetRules({delay}); !set.Ok()) {
    state.SkipWithError(set.ErrorMessage().c_str());
    return;
  }
  long frames = 0;
  for (auto _ : state) {
    CatalogRun run(Content().Url(kFeedPath), 10);
    auto start = std::chrono::steady_clock::now();
    run.Open();
    while (!run.PageBuilt(10)) {
      if (pause.count() > 0)
        std::this_thread::sleep_for(pause);
      run.Frame();
      ++frames;
    }
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    state.SetIterationTime(seconds.count());
  }
  Content().Server().ClearRules();
  Content().Server().ClearLog();
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

// The reference for the above: the feed and the ten icons fetched one
// after the other by a fresh client polled without pause, the server
// holding each request 50 ms, so about 11 x 50 ms.
void BM_ElevenSequentialRoundTrips(benchmark::State& state) {
  tools::FaultRule delay;
  delay.path = "*";
  delay.delayMs = 50;
  if (engine::Status set = Content().Server().SetRules({delay}); !set.Ok()) {
    state.SkipWithError(set.ErrorMessage().c_str());
    return;
  }
  for (auto _ : state) {
    engine::HttpClient client(Content().Settings());
    const auto start = std::chrono::steady_clock::now();
    for (int i = -1; i < 10; ++i) {
      engine::HttpRequestPtr request = i < 0 ? client.GetText(Content().Url(kFeedPath))
                                             : client.GetPicture(Content().Url(IconPath(i)));
      while (!request->IsDone())
        client.Poll();
      if (!request->Succeeded()) {
        state.SkipWithError(request->ErrorText().c_str());
        break;
      }
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  Content().Server().ClearRules();
  Content().Server().ClearLog();
}

long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
      resident = 0;
    std::fclose(statm);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

void BM_ThousandRows(benchmark::State& state) {
  Content().Server().ClearRules();
  double asked = 0;
  double held = 0;
  double resident = 0;
  for (auto _ : state) {
    CatalogRun run(Content().Url(kLargeFeedPath), kLargeRows);
    // Freed pages of the run before go back first, so the growth is this
    // run's own.
    malloc_trim(0);
    long residentBefore = ResidentBytes();
    bytesAsked = 0;
    bytesHeld = 0;
    counting = true;
    run.Open();
    while (!run.PageBuilt(kLargeRows))
      run.Frame();
    counting = false;
    asked += static_cast<double>(bytesAsked);
    held += static_cast<double>(bytesHeld);
    resident += static_cast<double>(ResidentBytes() - residentBefore);
  }
  Content().Server().ClearLog();
  const double rows = static_cast<double>(state.iterations()) * kLargeRows;
  state.counters["new_bytes_per_row"] = asked / rows;
  state.counters["held_bytes_per_row"] = held / rows;
  state.counters["rss_bytes_per_row"] = resident / rows;
  state.counters["held_MiB"] = held / static_cast<double>(state.iterations()) / 1048576.0;
}

void BM_FrameWithThousandRows(benchmark::State& state) {
  Content().Server().ClearRules();
  CatalogRun run(Content().Url(kLargeFeedPath), kLargeRows);
  run.Open();
  while (!run.PageBuilt(kLargeRows))
    run.Frame();
  for (auto _ : state)
    run.Frame();
  Content().Server().ClearLog();
}

BENCHMARK(BM_StartToFirstPage)
    ->Arg(0)
    ->Arg(16)
    ->ArgName("pause_ms")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElevenSequentialRoundTrips)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandRows)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithThousandRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wardlux::bench
