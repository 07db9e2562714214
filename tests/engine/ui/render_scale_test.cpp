// Frames drawn at a render scale: the same picture as the full-size frame
// shrunk, with clips, the 3D view and texts following, and texts laid out at
// the size they are shown at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/render/frame_renderer.h"
#include "engine/render/text_drawing.h"
#include "engine/render/text_layout.h"
#include "engine/ui/camera.h"
#include "engine/ui/mesh_renderer.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/render_fixture.h"
#include "tests/support/pixel_map.h"

namespace wardlux::testing {
namespace {

// The mean of each 2 x 2 block.
engine::Framebuffer HalveBy2x2(const engine::Framebuffer& full) {
  engine::Framebuffer half(full.Width() / 2, full.Height() / 2);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      int sum[4] = {};
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const engine::Color32 c = full.GetPixel(2 * x + dx, 2 * y + dy);
          sum[0] += c.r;
          sum[1] += c.g;
          sum[2] += c.b;
          sum[3] += c.a;
        }
      }
      auto mean = [](int s) { return static_cast<std::uint8_t>((s + 2) / 4); };
      half.SetPixel(x, y, {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
    }
  }
  return half;
}

// Whether the full frame is nearly one colour over the 4 x 4 pixels around
// the half frame's pixel (x, y): away from edges, where a shrunk frame and a
// downsampled one may rightly differ.
bool FlatAround(const engine::Framebuffer& full, int x, int y) {
  const engine::Color32 first = full.GetPixel(2 * x - 1, 2 * y - 1);
  for (int dy = -1; dy < 3; ++dy) {
    for (int dx = -1; dx < 3; ++dx) {
      if (!full.Contains(2 * x + dx, 2 * y + dy))
        return false;
      const engine::Color32 c = full.GetPixel(2 * x + dx, 2 * y + dy);
      if (std::abs(c.r - first.r) > 6 || std::abs(c.g - first.g) > 6 ||
          std::abs(c.b - first.b) > 6) {
        return false;
      }
    }
  }
  return true;
}

// A screen of pictures of every kind the renderer draws: a gradient over
// the whole screen, a sliced card, a turned box and a scroll view whose
// content reaches past its viewport.
void BuildPictures(RenderFixture& f) {
  engine::Canvas& canvas = f.MakeCanvas();
  engine::TexturePtr gradient = engine::Texture::Create(4, 64).Value();
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 4; ++x)
      gradient->SetPixel(x, y, {static_cast<std::uint8_t>(40 + y * 2), 30, 120, 255});
  }
  engine::Image& background =
      f.MakeImage(canvas.Owner(), "Background", {160, 120}, {}, {1, 1, 1, 1});
  background.SetSprite(engine::Sprite::WholeTexture(gradient, {0.5f, 0.5f}));

  engine::TexturePtr card = engine::Texture::Create(16, 16, {255, 255, 255, 255}).Value();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if ((x < 3 || x > 12) && (y < 3 || y > 12))
        card->SetPixel(x, y, {0, 0, 0, 0});
    }
  }
  engine::Image& sliced =
      f.MakeImage(canvas.Owner(), "Card", {64, 30}, {-30, 30}, {0.9f, 0.9f, 1, 1});
  sliced.SetSprite(engine::Sprite::WholeTexture(card, {0.5f, 0.5f}));
  sliced.SetType(engine::ImageType::kSliced);
  sliced.SetBorder({6, 6, 6, 6});

  engine::Image& turned =
      f.MakeImage(canvas.Owner(), "Turned", {24, 12}, {40, 30}, {0, 0.8f, 0.2f, 1});
  turned.GetLayoutRect()->SetLocalRotationZ(30);

  engine::LayoutRect& view = f.MakeRect(canvas.Owner(), "ScrollView", {80, 40}, {0, -30});
  engine::ScrollRect& scroll = view.Owner().AddComponent<engine::ScrollRect>();
  engine::LayoutRect& viewport = f.MakeRect(view.Owner(), "Viewport", {80, 40});
  engine::Image& content = f.MakeImage(viewport.Owner(), "Content", {120, 100}, {}, {1, 0, 0, 1});
  scroll.SetViewport(&viewport);
  scroll.SetContent(content.GetLayoutRect());
}

TEST(RenderScaleTest, AHalfScaleFrameIsTheFullFrameShrunk) {
  RenderFixture f(160, 120);
  BuildPictures(f);
  f.Render();
  const engine::Framebuffer expected = HalveBy2x2(f.framebuffer);

  f.renderer->SetRenderScale(0.5f);
  const engine::FrameSize size = f.renderer->TargetSize({160, 120});
  ASSERT_EQ(size, (engine::FrameSize{80, 60}));
  engine::Framebuffer half(size.width, size.height);
  f.renderer->Render(f.GetRuntime(), half);

  int probes = 0;
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      if (!FlatAround(f.framebuffer, x, y))
        continue;
      ++probes;
      ASSERT_TRUE(ColorNear(half.GetPixel(x, y), expected.GetPixel(x, y), 4)) << x << "," << y;
    }
  }
  // Most of the frame is away from edges.
  EXPECT_GT(probes, half.Width() * half.Height() * 2 / 3);

  // The viewport spans x 40..120 and y 10..50 of the full screen, so
  // 20..60 and 5..25 at half size; the content is clipped to it.
  EXPECT_EQ(half.GetPixel(20, 15), kRed);
  EXPECT_EQ(half.GetPixel(59, 24), kRed);
  EXPECT_NE(half.GetPixel(19, 15), kRed);
  EXPECT_NE(half.GetPixel(60, 15), kRed);
  EXPECT_NE(half.GetPixel(40, 25), kRed);
  EXPECT_NE(half.GetPixel(40, 4), kRed);
}

TEST(RenderScaleTest, TextIsLaidOutAtTheFontSizeItIsShownAt) {
  RenderFixture f(200, 60);
  engine::Canvas& canvas = f.MakeCanvas();
  engine::LayoutRect& rect = f.MakeRect(canvas.Owner(), "Label", {180, 40}, {0, 4});
  engine::Text& text = rect.Owner().AddComponent<engine::Text>();
  text.SetText("Wardlux 1000000027");
  text.SetFontSize(24);
  text.SetAlignment(engine::Alignment::kUpperLeft);
  text.SetWrap(engine::TextWrap::kNoWrap);
  text.SetOverflow(engine::TextOverflow::kOverflow);
  text.SetColor({1, 1, 1, 1});
  f.renderer->SetClearColor({0, 0, 0, 1});
  f.renderer->SetRenderScale(0.5f);
  engine::Framebuffer half(100, 30);
  f.renderer->Render(f.GetRuntime(), half);

  // The same text laid out at 12 pixels and drawn straight: the rectangle
  // spans x 10..190 and y 14..54 of the screen, so its lower-left corner is
  // at (5, 7) at half size.
  engine::Framebuffer expected(100, 30, kBlack);
  engine::Painter painter(expected);
  engine::TextLayout layout;
  engine::TextStyle style;
  style.pixelSize = 12;
  style.anchor = engine::TextAnchor::kUpperLeft;
  style.wrap = engine::LineWrap::kNone;
  style.overflow = engine::LineOverflow::kOverflow;
  layout.Layout(f.fonts->Regular(), text.GetText(), style, {90, 20});
  engine::DrawText(painter, layout, {{5, 7}}, {1, 1, 1, 1});

  int ink = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(half.GetPixel(x, y), expected.GetPixel(x, y)) << x << "," << y;
      ink += half.GetPixel(x, y).r > 200;
    }
  }
  // Crisp glyphs have pixels of full coverage, which a picture shrunk from
  // larger glyphs would mostly lose.
  EXPECT_GT(ink, 40);
}

TEST(RenderScaleTest, MeshesAreProjectedToTheScaledViewport) {
  RenderFixture f(96, 64);
  engine::Runtime& runtime = f.GetRuntime();
  engine::SceneObject& eye = runtime.CreateObject("Camera");
  eye.SetLocalPosition({0.4f, 0.2f, -5});
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.SetBackgroundColor({0, 0, 0, 1});
  engine::SceneObject& part = runtime.CreateObject("Part");
  engine::MeshRenderer& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Box());
  engine::MaterialPtr red = f.shaders.CreateMaterial(engine::kUnlitColorShader);
  red->SetColor("_Color", {1, 0, 0, 1});
  renderer.SetMaterial(red);

  struct Box {
    int x0 = std::numeric_limits<int>::max();
    int y0 = std::numeric_limits<int>::max();
    int x1 = -1;
    int y1 = -1;
  };
  auto redBox = [](const engine::Framebuffer& fb) {
    Box box;
    for (int y = 0; y < fb.Height(); ++y) {
      for (int x = 0; x < fb.Width(); ++x) {
        if (fb.GetPixel(x, y) == kRed) {
          box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1),
                 std::max(box.y1, y + 1)};
        }
      }
    }
    return box;
  };
  f.Render();
  const Box full = redBox(f.framebuffer);
  ASSERT_GT(full.x1 - full.x0, 10);

  f.renderer->SetRenderScale(0.5f);
  engine::Framebuffer half(48, 32);
  f.renderer->Render(runtime, half);
  const Box small = redBox(half);
  EXPECT_NEAR(small.x0, full.x0 / 2.0, 1);
  EXPECT_NEAR(small.x1, full.x1 / 2.0, 1);
  EXPECT_NEAR(small.y0, full.y0 / 2.0, 1);
  EXPECT_NEAR(small.y1, full.y1 / 2.0, 1);
}

TEST(RenderScaleTest, ScaleOneIsTheDefaultAndUnusableScalesAreIgnored) {
  RenderFixture f(40, 30);
  EXPECT_EQ(f.renderer->RenderScale(), 1.0f);
  EXPECT_EQ(f.renderer->TargetSize({1080, 2400}), (engine::FrameSize{1080, 2400}));
  f.renderer->SetRenderScale(0.45f);
  EXPECT_EQ(f.renderer->TargetSize({1080, 2400}), (engine::FrameSize{486, 1080}));
  for (float unusable : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(), 5.0f}) {
    f.renderer->SetRenderScale(unusable);
    EXPECT_EQ(f.renderer->RenderScale(), 0.45f) << unusable;
  }
  // A side never shrinks below one pixel.
  f.renderer->SetRenderScale(0.001f);
  EXPECT_EQ(f.renderer->TargetSize({400, 300}), (engine::FrameSize{1, 1}));
}

}  // namespace
}  // namespace wardlux::testing
