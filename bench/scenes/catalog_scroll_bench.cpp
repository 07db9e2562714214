// The real main scene with one category of 1,000 entries, served by the
// in-process content server: one frame (the runtime's steps, the layout and
// the drawing) while the list is being scrolled, once every row is built.
// The screen is the default phone's, 1080 x 2400; frames are drawn at full
// size and at the render scale of a window that shows the phone at 45 %;
// the runtime's steps alone, with the main-thread check off and on.
// Apart from the frame times, the peak memory of building and scrolling the
// whole list when every icon the server sends is 4096 x 4096.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/catalog/load_items.h"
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
#include "engine/ui/scroll_rect.h"
#include "scenes/wardlux_scenes.h"
#include "tests/support/bench_content_server.h"
#include "tests/support/scene_services.h"

namespace wardlux::bench {
namespace {

constexpr int kEntries = 1000;
const char* kListPath = "Canvas/SafeArea/GameApp/Screens/Catalog/List0";

// A picture of `side` x `side` pixels in bands of colour, which compresses
// as well as a server's flat icons do.
engine::TexturePtr IconPicture(int side) {
  auto icon = engine::Texture::Create(side, side, engine::Color32{200, 120, 220, 255}).Value();
  std::span<engine::Color32> pixels = icon->MutablePixels();
  for (int y = 0; y < side; ++y) {
    const auto shade = static_cast<std::uint8_t>(y * 255 / side);
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * side, side,
                engine::Color32{200, shade, 220, 255});
  }
  return icon;
}

void WriteContent(testing::BenchContentServer& content, int iconSide) {
  std::vector<std::uint8_t> png = engine::EncodePng(*IconPicture(iconSide)).Value();
  content.Write("/icons/a.png", std::string(png.begin(), png.end()));
  std::string feed = "[";
  for (int i = 0; i < kEntries; ++i) {
    if (i)
      feed += ",";
    feed += "{\"Name\":\"" + std::to_string(1000000000 + i) +
            "\",\"IconUrl\":\"https://content.wardlux.com/icons/a.png\"}";
  }
  feed += "]";
  content.Write("/big.json", feed);
}

struct App : BenchMainScene {
  explicit App(int iconSide = 96)
      : BenchMainScene(
            [iconSide](testing::BenchContentServer& server) { WriteContent(server, iconSide); },
            {{"Big", "https://content.wardlux.com/big.json"}}) {
    scroll = runtime->FindObject(kListPath)->GetComponent<engine::ScrollRect>();
    items = runtime->FindObject("Canvas/SafeArea/GameApp/Screens/Catalog")
                ->GetComponent<app::LoadItems>();
    // Scrolling asks for page after page; go on until every row is there.
    float position = 1;
    for (int i = 0; i < 200000 && Rows() < kEntries; ++i) {
      if (!items->IsLoadingPage()) {
        position = position > 0.5f ? 0.4f : 0.6f;
        scroll->SetVerticalNormalizedPosition(position);
      }
      runtime->RunFrame();
    }
  }
  std::size_t Rows() const { return scroll->Content()->Owner().ChildCount(); }
  // Moves the list one step, back and forth between near its ends, and runs
  // a frame.
  void ScrollFrame() {
    scrollPosition += scrollStep;
    if (scrollPosition < 0.05f || scrollPosition > 0.95f)
      scrollStep = -scrollStep;
    scroll->SetVerticalNormalizedPosition(scrollPosition);
    runtime->RunFrame();
  }

  engine::ScrollRect* scroll = nullptr;
  app::LoadItems* items = nullptr;
  float scrollPosition = 0.9f;
  float scrollStep = -0.01f;
};

// The argument is the render scale in percent.
void BM_FrameWhileScrollingThousandRows(benchmark::State& state) {
  App app;
  if (app.Rows() < kEntries) {
    state.SkipWithError("the rows were not all built");
    return;
  }
  app.renderer->SetRenderScale(static_cast<float>(state.range(0)) / 100.0f);
  const engine::FrameSize size = app.renderer->TargetSize(
      {static_cast<float>(app.profile.screenWidth), static_cast<float>(app.profile.screenHeight)});
  app.frame->Resize(size.width, size.height);
  for (auto _ : state) {
    app.ScrollFrame();
    app.renderer->Draw(*app.runtime, *app.frame);
  }
  state.counters["rows"] = static_cast<double>(app.Rows());
  state.counters["drawn"] = static_cast<double>(app.renderer->LastFrame().itemsDrawn);
}
BENCHMARK(BM_FrameWhileScrollingThousandRows)
    ->Arg(100)
    ->Arg(45)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// The same frames without drawing: the runtime's steps and the layout.
void BM_StepsWhileScrollingThousandRows(benchmark::State& state) {
  App app;
  for (auto _ : state)
    app.ScrollFrame();
}
BENCHMARK(BM_StepsWhileScrollingThousandRows)->Unit(benchmark::kMillisecond)->Iterations(300);

// The same with the main-thread check on, as in debug builds and tests.
void BM_StepsWhileScrollingThousandRowsChecked(benchmark::State& state) {
  App app;
  app.runtime->MainThread().TurnOn();
  for (auto _ : state)
    app.ScrollFrame();
}
BENCHMARK(BM_StepsWhileScrollingThousandRowsChecked)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// A figure of this process's resident memory from /proc, in MiB: "VmHWM"
// (the peak) or "VmRSS" (now); 0 where there is no /proc.
double ProcessMemoryMib(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
  }
  return 0;
}

// Starts the peak over from what is resident now, so that one benchmark's
// figure does not include what an earlier one in the program used.
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The whole list of 1,000 rows built from 4096 x 4096 icons (a 64 MiB
// picture each at full size), then scrolled and drawn end to end so that
// every row has been on screen. peak_mib is the process's resident peak
// over the run, server included; before the run it held start_mib.
void BM_PeakMemoryThousandRowsOfHugeIcons(benchmark::State& state) {
  for (auto _ : state) {
    ResetPeakMemory();
    const double startMib = ProcessMemoryMib("VmRSS");
    App app(4096);
    if (app.Rows() < kEntries) {
      state.SkipWithError("the rows were not all built");
      return;
    }
    app.renderer->SetRenderScale(0.45f);
    const engine::FrameSize size =
        app.renderer->TargetSize({static_cast<float>(app.profile.screenWidth),
                                  static_cast<float>(app.profile.screenHeight)});
    app.frame->Resize(size.width, size.height);
    for (int frame = 0; frame < 200; ++frame) {
      app.ScrollFrame();
      app.renderer->Draw(*app.runtime, *app.frame);
    }
    state.counters["rows"] = static_cast<double>(app.Rows());
    state.counters["start_mib"] = startMib;
    state.counters["peak_mib"] = ProcessMemoryMib("VmHWM");
  }
}
BENCHMARK(BM_PeakMemoryThousandRowsOfHugeIcons)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wardlux::bench
