// Frames drawn over the renderer's last frame: whatever changes from one
// frame to the next, the framebuffer ends up as a frame painted whole into
// a fresh one, and a frame where only the view's meshes move repaints only
// the view's rows.

#include "engine/render/frame_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/builtin_shaders.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_set.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_registry.h"
#include "tests/support/test_fonts.h"

namespace wardlux::testing {
namespace {

// Draws a small scene repeatedly with one long-lived renderer and compares the framebuffer, pixel
// by pixel, with what a new renderer paints from the same draw list. The counts in LastFrame()
// then tell how much was painted again, which the pixels alone cannot show. Scene holds what is
// shown, Build() turns it into the draw list and Fresh() paints the reference. A change to the
// scene takes effect only through Build(), which must also run before the next Draw() once a
// texture has been replaced, because the list is given plain pointers.
constexpr int kSize = 64;
// The sheet that covers the bottom rows from edge to edge, under which
// the view neither clears nor draws.
constexpr float kSheetTop = 24;

// Cells where x + y is odd get `a`, the others `b`: (1, 0) is `a`, (1, 1) is `b`.
engine::TexturePtr Checker(engine::Color32 a, engine::Color32 b) {
  engine::TexturePtr texture = engine::Texture::Create(4, 4).Value();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      texture->SetPixel(x, y, (x + y) % 2 ? a : b);
  }
  return texture;
}

// What the frame shows; the steps below change it a piece at a time.
struct Scene {
  bool withView = true;
  float turn = 0;
  // Lies on the sheet, from y = 4 to 11.5. The step that moves it by 3.25 takes it to 7.25 to
  // 14.75, still below the sheet's top at 24, so rows outside the view must be repainted, both
  // where it was and where it goes.
  engine::Rect moving{6, 4, 12, 7.5f};
  engine::Color tint = engine::Color::White();
  // Drawn at y = 26 to 42, above the sheet and so within the view's rows. Changing it therefore
  // adds no rows to those the view repaints anyway.
  std::string label = "Fabrics";
  // Cuts the sticker's quad, x 26 to 62 and y 0 to 22, down to x 30 to 60 and y 2 to 14. Narrowing
  // the width to 12 moves the right edge to x = 42, which uncovers sheet that must be painted
  // again.
  engine::Rect clipArea{30, 2, 30, 12};
  bool inserted = false;
  // Sits at y = 44 to 60, wholly within the view's rows, so its removal needs no others.
  bool lastItem = true;
  engine::TexturePtr fabric;
  engine::TexturePtr sticker;
};

class FrameMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterBuiltinShaders(shaders);
    auto loaded = engine::FontSet::LoadFiles(DejaVuSansFiles());
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    fonts = std::move(loaded).Value();
    renderer = std::make_unique<engine::FrameRenderer>(shaders, *fonts);
    box = engine::Mesh::Box();
    material = std::make_shared<engine::Material>(std::string(engine::kUnlitColorShader));
    material->SetColor(engine::Material::kMainColor, {0.9f, 0.3f, 0.1f, 1});
    // With culling off, the box shows whichever way its faces wind.
    material->SetCulling(engine::CullMode::kOff);
    scene.fabric = Checker({200, 40, 40, 255}, {40, 40, 200, 160});
    scene.sticker = Checker({250, 250, 0, 255}, {0, 0, 0, 0});
  }

  static engine::DrawQuad Quad(engine::Rect rect, engine::Color tint,
                               const engine::Texture* texture = nullptr) {
    engine::DrawQuad quad;
    quad.quad = engine::ScreenQuad::FromRect(rect);
    quad.tint = tint;
    quad.texture = texture;
    return quad;
  }

  // Rebuilds the whole list from the scene in a fixed painting order: view, sheet, pictures on the
  // sheet, text, last quad. The optional quads shift the position of whatever follows them.
  void Build() {
    list.Clear();
    if (scene.withView) {
      engine::DrawView view;
      view.pixelSize = {kSize, kSize};
      view.background = {0.2f, 0.2f, 0.25f, 1};
      list.AddView(view);
      // Reaches down over the sheet, which it must leave alone.
      list.AddMesh({box.get(), material.get(),
                    engine::Matrix4x4::TRS({0, 0, 0.6f},
                                           engine::Quaternion::AngleAxis(scene.turn, {0, 0, 1}),
                                           {0.6f, 1.6f, 0.2f})});
    }
    // Opaque and as wide as the frame, so rows 0 to 23 need nothing from the view behind it.
    list.AddQuad(Quad({0, 0, kSize, kSheetTop}, {0.95f, 0.95f, 0.9f, 1}), -1);
    list.AddQuad(Quad({2, 2, 24, 20}, engine::Color::White(), scene.fabric.get()), -1);
    list.AddQuad(Quad(scene.moving, {0, 0.5f, 0, 0.5f}), -1);
    if (scene.inserted)
      list.AddQuad(Quad({10, 14, 20, 6}, {1, 0, 1, 0.7f}), -1);
    // Only the sticker is added with this clip's index.
    const int clip = list.AddClip(scene.clipArea);
    list.AddQuad(Quad({26, 0, 36, 22}, scene.tint, scene.sticker.get()), clip);
    engine::GlyphRun run;
    run.quad = engine::ScreenQuad::FromRect({2, 26, 60, 16});
    run.localSize = {60, 16};
    run.text = scene.label;
    run.fontSize = 12;
    run.color = {1, 1, 1, 1};
    run.boxClip = engine::BoxClip::kToBox;
    list.AddGlyphRun(run, -1);
    if (scene.lastItem)
      list.AddQuad(Quad({40, 44, 20, 16}, {0, 0, 0, 0.4f}), -1);
  }

  // The frame painted whole by a renderer that has drawn nothing before,
  // set up as the one under test, into a framebuffer of another colour.
  engine::Framebuffer Fresh() {
    // The steps change the clear colour and the other test changes the scale, so both are copied;
    // otherwise the reference would differ for reasons that have nothing to do with kept rows.
    engine::FrameRenderer fresh(shaders, *fonts);
    fresh.SetRenderScale(renderer->RenderScale());
    fresh.SetClearColor(renderer->ClearColor());
    // Magenta here against cyan in frame_: a pixel that neither renderer paints shows up as a
    // difference instead of matching by chance.
    engine::Framebuffer frame(frame_.Width(), frame_.Height(), {255, 0, 255, 255});
    fresh.Draw(list, frame);
    return frame;
  }

  // The registry and the fonts are declared before the renderer built from them, so they are
  // destroyed after it.
  engine::ShaderRegistry shaders;
  std::unique_ptr<engine::FontSet> fonts;
  std::unique_ptr<engine::FrameRenderer> renderer;
  engine::MeshPtr box;
  std::shared_ptr<engine::Material> material;
  engine::DrawList list;
  Scene scene;
  engine::Framebuffer frame_{kSize, kSize, {0, 255, 255, 255}};
};

// A change may touch the scene, the framebuffer or the renderer, and its effect lasts into the
// steps after it.
struct Step {
  const char* name;
  std::function<void(Scene&, engine::Framebuffer&, engine::FrameRenderer&)> change;
  // How many rows are painted again: the view's (40), all of them, or some
  // in between.
  enum class Rows { kView, kAll, kSome } rows;
};

TEST_F(FrameMemoryTest, EveryFrameIsTheFramePaintedWhole) {
  using Rows = Step::Rows;
  const Step steps[] = {
      {"nothing changes", [](Scene&, engine::Framebuffer&, engine::FrameRenderer&) {}, Rows::kView},
      {"the avatar turns",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.turn += 17; }, Rows::kView},
      {"a picture on the sheet moves",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.moving.y += 3.25f; },
       Rows::kSome},
      {"a texture's pixels change",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) {
         s.fabric->SetPixel(1, 1, {0, 255, 0, 255});
       },
       Rows::kSome},
      {"a texture dies and another is made, maybe where it lay",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) {
         // Made with as many writes as the old one had, so that where the
         // allocator gives it the old one's place, its pixel version is the
         // same too.
         const engine::Texture* old = s.fabric.get();
         // Read before the reset, after which `old` no longer points to a live texture.
         const std::uint64_t version = old->PixelVersion();
         // Released before the new texture is made; while the old one lived, its address could not
         // be given out again.
         s.fabric.reset();
         s.fabric = Checker({10, 10, 10, 255}, {240, 240, 240, 255});
         while (s.fabric->PixelVersion() < version)
           s.fabric->MarkPixelsChanged();
       },
       Rows::kSome},
      {"a text changes",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.label = "Colours"; },
       Rows::kView},
      {"a clip area changes",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.clipArea.width = 12; },
       Rows::kSome},
      {"an item is put in between",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.inserted = true; },
       Rows::kSome},
      {"the tint of a clipped picture changes",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) {
         s.tint = {1, 0.5f, 0.5f, 0.8f};
       },
       Rows::kSome},
      {"the item put in between goes",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.inserted = false; },
       Rows::kSome},
      {"the last item goes",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.lastItem = false; },
       Rows::kView},
      {"someone else writes to the framebuffer",
       [](Scene&, engine::Framebuffer& frame, engine::FrameRenderer&) {
         // The scene stays the same here, so only noticing the foreign write can lead to the full
         // repaint expected.
         frame.SetPixel(3, 3, {1, 2, 3, 255});
       },
       Rows::kAll},
      {"the renderer is told to forget",
       [](Scene&, engine::Framebuffer&, engine::FrameRenderer& renderer) {
         renderer.ForgetLastFrame();
       },
       Rows::kAll},
      {"the clear colour changes",
       [](Scene&, engine::Framebuffer&, engine::FrameRenderer& renderer) {
         renderer.SetClearColor({0.5f, 0, 0, 1});
       },
       Rows::kAll},
      // Without a view the clear paints the same rows as the view did.
      {"the view goes",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.withView = false; },
       Rows::kView},
      {"the view comes back",
       [](Scene& s, engine::Framebuffer&, engine::FrameRenderer&) { s.withView = true; },
       Rows::kView},
  };
  Build();
  renderer->Draw(list, frame_);
  // With no earlier frame to build on, all 64 rows are painted.
  ASSERT_EQ(renderer->LastFrame().rowsRepainted, static_cast<std::size_t>(kSize));
  for (const Step& step : steps) {
    step.change(scene, frame_, *renderer);
    Build();
    renderer->Draw(list, frame_);
    const engine::Framebuffer fresh = Fresh();
    // The fresh frame takes its size from frame_, so giving only its beginning is enough.
    EXPECT_TRUE(std::equal(frame_.Pixels().begin(), frame_.Pixels().end(), fresh.Pixels().begin()))
        << step.name;
    const std::size_t rows = renderer->LastFrame().rowsRepainted;
    switch (step.rows) {
      case Rows::kView:
        // 64 - 24 = 40 rows, those above the sheet.
        EXPECT_EQ(rows, static_cast<std::size_t>(kSize - kSheetTop)) << step.name;
        EXPECT_GT(renderer->LastFrame().itemsKept, 0u) << step.name;
        break;
      case Rows::kAll:
        EXPECT_EQ(rows, static_cast<std::size_t>(kSize)) << step.name;
        EXPECT_EQ(renderer->LastFrame().itemsKept, 0u) << step.name;
        break;
      case Rows::kSome:
        // Only an upper bound: the exact number depends on which rows the change touches.
        EXPECT_LT(rows, static_cast<std::size_t>(kSize)) << step.name;
        break;
    }
  }
}

TEST_F(FrameMemoryTest, AnotherScaleOrFramebufferIsPaintedWhole) {
  Build();
  renderer->Draw(list, frame_);
  // The second draw of the same list shows that rows are being kept, without which the full
  // repaints below would prove nothing.
  renderer->Draw(list, frame_);
  ASSERT_LT(renderer->LastFrame().rowsRepainted, static_cast<std::size_t>(kSize));

  renderer->SetRenderScale(0.5f);
  // Scaled by 0.5, the 64-pixel frame becomes 32 x 32, and a full repaint is now 32 rows.
  frame_.Resize(kSize / 2, kSize / 2);
  renderer->Draw(list, frame_);
  EXPECT_EQ(renderer->LastFrame().rowsRepainted, static_cast<std::size_t>(kSize / 2));
  const engine::Framebuffer half = Fresh();
  EXPECT_TRUE(std::equal(frame_.Pixels().begin(), frame_.Pixels().end(), half.Pixels().begin()));

  // Drawing elsewhere in between leaves this framebuffer's frame unknown.
  engine::Framebuffer other(kSize / 2, kSize / 2);
  // Same list, scale and size as the last draw; only the target differs, and that alone must cause
  // a full repaint.
  renderer->Draw(list, other);
  EXPECT_EQ(renderer->LastFrame().rowsRepainted, static_cast<std::size_t>(kSize / 2));
  scene.label = "Stickers";
  Build();
  renderer->Draw(list, frame_);
  // The new label touches only the view's rows, yet all 32 are painted, since the last frame went
  // to `other`.
  EXPECT_EQ(renderer->LastFrame().rowsRepainted, static_cast<std::size_t>(kSize / 2));
  const engine::Framebuffer again = Fresh();
  EXPECT_TRUE(std::equal(frame_.Pixels().begin(), frame_.Pixels().end(), again.Pixels().begin()));
}

}  // namespace
}  // namespace wardlux::testing
