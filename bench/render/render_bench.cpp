// The renderer's hot paths: one whole frame of a catalog list screen of
// 540 x 1200 pixels with 200 rows (icon, two text lines and a toggle's check
// mark each) inside a scroll view, most of them outside the viewport; the
// same frame without the layout pass; a frame while the list scrolls; and
// the painter's primitives on their own (a full-screen picture, the app's
// gradient background and sliced cards with the painter's shortcuts on and
// off, quads that the clip rejects, a row of text, a row whose glyphs come
// from two faces and from none, the editor's 3D model).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/background_worker.h"
#include "engine/core/log.h"
#include "engine/core/manual_frame_clock.h"
#include "engine/core/preference_store.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/font_set.h"
#include "engine/render/mesh_rasterizer.h"
#include "engine/render/painter.h"
#include "engine/render/text_drawing.h"
#include "engine/ui/scene_renderer.h"
#include "engine/ui/ui_system.h"
#include "tests/support/list_screen.h"
#include "tests/support/test_fonts.h"

namespace wardlux::bench {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1200;
constexpr int kRows = 200;

// A runtime with a phone-sized screen, the UI and the list screen.
class ListScreenFrame {
 public:
  explicit ListScreenFrame(testing::WithModel withModel = testing::WithModel::kNo)
      : random_(7), framebuffer_(kWidth, kHeight) {
    runtime_ = std::make_unique<engine::Runtime>(
        engine::RuntimeServices{&clock_, &log_, &preferences_, &random_, &worker_});
    profile_.screenWidth = kWidth;
    profile_.screenHeight = kHeight;
    profile_.safeArea = {0, 0, kWidth, kHeight};
    runtime_->Services().Provide(profile_);
    ui_ = engine::InstallUi(*runtime_);
    runtime_->SetSceneList({engine::SceneDefinition{"List", {}, [](engine::Scene&) {}}});
    runtime_->OpenScene(0);
    fonts_ = std::move(engine::FontSet::Load()).Value();
    engine::RegisterBuiltinShaders(shaders_);
    renderer_ = std::make_unique<engine::SceneRenderer>(shaders_, *fonts_);
    screen_ = testing::BuildListScreen(*runtime_, shaders_, {kWidth, kHeight}, kRows, withModel);
    for (int i = 0; i < 3; ++i)
      runtime_->RunFrame();
    renderer_->Render(*runtime_, framebuffer_);
  }
  ~ListScreenFrame() { runtime_->Shutdown(); }

  void Render() { renderer_->Render(*runtime_, framebuffer_); }
  void Draw() { renderer_->Draw(*runtime_, framebuffer_); }
  void Scroll(float position) { screen_.scroll->SetVerticalNormalizedPosition(position); }
  const engine::FrameStats& Stats() const { return renderer_->LastFrame(); }

 private:
  engine::ManualFrameClock clock_;
  engine::Log log_;
  engine::PreferenceStore preferences_;
  engine::Random random_;
  engine::FrameStepWorker worker_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::DeviceProfile profile_;
  std::unique_ptr<engine::UiSystem> ui_;
  std::unique_ptr<engine::FontSet> fonts_;
  engine::ShaderRegistry shaders_;
  std::unique_ptr<engine::SceneRenderer> renderer_;
  testing::ListScreen screen_;
  engine::Framebuffer framebuffer_;
};

void ReportStats(benchmark::State& state, const engine::FrameStats& stats) {
  state.counters["drawn"] = static_cast<double>(stats.itemsDrawn);
  state.counters["skipped"] = static_cast<double>(stats.itemsSkipped);
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}

void BM_ListScreenFrame(benchmark::State& state) {
  ListScreenFrame frame;
  for (auto _ : state)
    frame.Render();
  ReportStats(state, frame.Stats());
}
BENCHMARK(BM_ListScreenFrame)->Unit(benchmark::kMillisecond);

void BM_ListScreenDrawOnly(benchmark::State& state) {
  ListScreenFrame frame;
  for (auto _ : state)
    frame.Draw();
  ReportStats(state, frame.Stats());
}
BENCHMARK(BM_ListScreenDrawOnly)->Unit(benchmark::kMillisecond);

void BM_ListScreenScrolling(benchmark::State& state) {
  ListScreenFrame frame;
  // Warm the glyph caches over the whole list first, as a user who has
  // scrolled once has.
  for (int i = 0; i <= 20; ++i) {
    frame.Scroll(static_cast<float>(i) / 20);
    frame.Render();
  }
  float position = 0;
  for (auto _ : state) {
    position += 0.01f;
    if (position > 1)
      position = 0;
    frame.Scroll(position);
    frame.Render();
  }
  ReportStats(state, frame.Stats());
}
BENCHMARK(BM_ListScreenScrolling)->Unit(benchmark::kMillisecond);

// The same screen with the editor's model turning behind it: a lit,
// textured box through a camera, about 180 x 220 pixels on screen.
void BM_ListScreenWithModel(benchmark::State& state) {
  ListScreenFrame frame(testing::WithModel::kYes);
  for (auto _ : state)
    frame.Render();
  ReportStats(state, frame.Stats());
}
BENCHMARK(BM_ListScreenWithModel)->Unit(benchmark::kMillisecond);

void BM_PainterFullScreenPicture(benchmark::State& state) {
  engine::Framebuffer framebuffer(kWidth, kHeight, {0, 0, 0, 255});
  engine::Painter painter(framebuffer);
  engine::TexturePtr picture = testing::IconTexture(256);
  for (auto _ : state) {
    painter.DrawQuad(*picture, engine::ScreenQuad::FromRect({0, 0, kWidth, kHeight}), {0, 0, 1, 1},
                     {1, 1, 1, 0.9f});
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PainterFullScreenPicture)->Unit(benchmark::kMillisecond);

engine::PaintShortcuts ShortcutsArgument(const benchmark::State& state) {
  return state.range(0) ? engine::PaintShortcuts::kOn : engine::PaintShortcuts::kOff;
}

// The app's background: an 8 x 512 vertical gradient over the whole screen,
// with the painter's shortcuts on (1) and off (0).
void BM_PainterGradientBackground(benchmark::State& state) {
  engine::Framebuffer framebuffer(kWidth, kHeight, {0, 0, 0, 255});
  engine::Painter painter(framebuffer);
  painter.SetShortcuts(ShortcutsArgument(state));
  engine::TexturePtr gradient = engine::Texture::Create(8, 512).Value();
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 8; ++x)
      gradient->SetPixel(x, y, {static_cast<std::uint8_t>(84 - y / 8), 46, 148, 255});
  }
  for (auto _ : state) {
    painter.DrawQuad(*gradient, engine::ScreenQuad::FromRect({0, 0, kWidth, kHeight}),
                     {0, 0, 1, 1});
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PainterGradientBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Ten list rows' cards: a 96 x 96 white rounded rectangle drawn sliced at
// 500 x 95 with borders of 40 texels, shortcuts on (1) and off (0).
void BM_PainterSlicedCards(benchmark::State& state) {
  engine::Framebuffer framebuffer(kWidth, kHeight, {40, 20, 90, 255});
  engine::Painter painter(framebuffer);
  painter.SetShortcuts(ShortcutsArgument(state));
  engine::TexturePtr card = engine::Texture::Create(96, 96).Value();
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) {
      const float dx = std::max(0.0f, std::abs(x + 0.5f - 48.0f) - 10.0f);
      const float dy = std::max(0.0f, std::abs(y + 0.5f - 48.0f) - 10.0f);
      const float coverage = std::clamp(38.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      card->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(coverage * 255.0f)});
    }
  }
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      painter.DrawSliced(*card, engine::ScreenQuad::FromRect({20, 100.0f + 105.0f * i, 500, 95}),
                         {500, 95}, {0, 0, 1, 1}, {20, 20, 20, 20});
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 10 * 500 * 95);
}
BENCHMARK(BM_PainterSlicedCards)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Ten rows' favourite toggles: a 128 x 128 heart-like ring on a
// transparent ground (an anti-aliased outline, about a third of the
// picture) drawn at 130 x 130 in a colour, as the catalog's rows show them.
void BM_PainterTintedIcons(benchmark::State& state) {
  engine::Framebuffer framebuffer(kWidth, kHeight, {255, 255, 255, 255});
  engine::Painter painter(framebuffer);
  engine::TexturePtr ring = engine::Texture::Create(128, 128, {255, 255, 255, 0}).Value();
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      const float d = std::hypot(x + 0.5f - 64.0f, y + 0.5f - 60.0f);
      const float coverage = std::clamp(std::min(d - 38.0f, 58.0f - d), 0.0f, 1.0f);
      ring->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(coverage * 255.0f)});
    }
  }
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) {
      painter.DrawQuad(*ring, engine::ScreenQuad::FromRect({380, 40.0f + 110.0f * i, 130, 130}),
                       {0, 0, 1, 1}, {1.0f, 0.36f, 0.48f, 1});
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 10 * 130 * 130);
}
BENCHMARK(BM_PainterTintedIcons)->Unit(benchmark::kMicrosecond);

// The full-screen picture with the shortcuts off, against which the one
// above shows what the row loop saves.
void BM_PainterFullScreenPicturePlain(benchmark::State& state) {
  engine::Framebuffer framebuffer(kWidth, kHeight, {0, 0, 0, 255});
  engine::Painter painter(framebuffer);
  painter.SetShortcuts(engine::PaintShortcuts::kOff);
  engine::TexturePtr picture = testing::IconTexture(256);
  for (auto _ : state) {
    painter.DrawQuad(*picture, engine::ScreenQuad::FromRect({0, 0, kWidth, kHeight}), {0, 0, 1, 1},
                     {1, 1, 1, 0.9f});
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PainterFullScreenPicturePlain)->Unit(benchmark::kMillisecond);

void BM_PainterSolidFullScreen(benchmark::State& state) {
  engine::Framebuffer framebuffer(kWidth, kHeight, {0, 0, 0, 255});
  engine::Painter painter(framebuffer);
  for (auto _ : state) {
    painter.FillRect({0, 0, kWidth, kHeight}, {0.2f, 0.4f, 0.6f, 0.5f});
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PainterSolidFullScreen)->Unit(benchmark::kMillisecond);

void BM_PainterClippedOutQuads(benchmark::State& state) {
  // A thousand row-sized pictures below a viewport: none is drawn.
  engine::Framebuffer framebuffer(kWidth, kHeight, {0, 0, 0, 255});
  engine::Painter painter(framebuffer);
  engine::TexturePtr picture = testing::IconTexture(150);
  painter.PushClip(engine::Rect{0, 600, kWidth, 600});
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      painter.DrawQuad(*picture, engine::ScreenQuad::FromRect({10, -120.0f * i, 100, 100}),
                       {0, 0, 1, 1});
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PainterClippedOutQuads);

// Lays out and draws one row of text, ellipsised at 300 pixels, each
// iteration.
void DrawTextRows(benchmark::State& state, engine::FontSet& fonts, const char* text) {
  engine::Framebuffer framebuffer(kWidth, 120, {255, 255, 255, 255});
  engine::Painter painter(framebuffer);
  engine::TextLayout layout;
  engine::TextStyle style;
  style.pixelSize = 28;
  style.wrap = engine::LineWrap::kNone;
  style.overflow = engine::LineOverflow::kEllipsis;
  for (auto _ : state) {
    layout.Layout(fonts.Regular(), text, style, {300, 60});
    engine::DrawText(painter, layout, {{120, 30}}, {0.1f, 0.1f, 0.1f, 1});
    benchmark::ClobberMemory();
  }
}

void BM_TextRow(benchmark::State& state) {
  std::unique_ptr<engine::FontSet> fonts = std::move(engine::FontSet::Load()).Value();
  DrawTextRows(state, *fonts, "Outfit 1234567 · Нажмите, чтобы скопировать");
}
BENCHMARK(BM_TextRow);

// A row of text through a chain of two faces: Latin and Cyrillic from
// DejaVu Sans Mono, the grinning faces from DejaVu Sans behind it, the
// ideographs from neither (the first face's box).
void BM_TextRowWithFallbacks(benchmark::State& state) {
  std::unique_ptr<engine::FontSet> fonts =
      std::move(engine::FontSet::LoadFiles(
                    {{testing::kDejaVuSansMono, testing::kDejaVuSans}, {testing::kDejaVuSansBold}}))
          .Value();
  DrawTextRows(state, *fonts, "Outfit \U0001F600\U0001F601 \u4E2D\u6587 · Нажмите");
}
BENCHMARK(BM_TextRowWithFallbacks);

void BM_AvatarBox(benchmark::State& state) {
  engine::Framebuffer framebuffer(kWidth, kHeight, {0, 0, 0, 255});
  engine::DepthBuffer depth;
  depth.Resize(kWidth, kHeight);
  engine::ShaderRegistry shaders;
  engine::RegisterBuiltinShaders(shaders);
  engine::MaterialPtr material = shaders.CreateMaterial(engine::kLitTextureShader);
  material->SetMainTexture(testing::IconTexture(256));
  const engine::Shader& shader = *shaders.Find(engine::kLitTextureShader);
  engine::ShaderProperties properties;
  engine::MeshPtr box = engine::Mesh::Box({2, 2.4f, 1});
  engine::MeshRasterizer rasterizer;
  const float aspect = static_cast<float>(kWidth) / kHeight;
  engine::Matrix4x4 projection;
  const float f = 1.7320508f;
  projection.m[0][0] = f / aspect;
  projection.m[1][1] = f;
  projection.m[2][2] = 100.0f / 99.7f;
  projection.m[2][3] = -0.3f * 100.0f / 99.7f;
  projection.m[3][2] = 1;
  float angle = 0;
  for (auto _ : state) {
    angle += 1;
    depth.Clear();
    shader.Bind(*material, properties);
    rasterizer.Draw(*box,
                    engine::Matrix4x4::TRS(
                        {0, 0, 4}, engine::Quaternion::AngleAxis(angle, {0, 1, 0}), {1, 1, 1}),
                    projection, shader, properties, engine::CullMode::kBack, framebuffer, depth,
                    {0, 0, kWidth, kHeight});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AvatarBox)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wardlux::bench
