// Whole frames of the scenes: canvases with their widgets, scroll views' clipping,
// cameras with 3D meshes, and frames saved as PNG.

#include "engine/ui/scene_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/media/png_decoder.h"
#include "engine/render/framebuffer_png.h"
#include "engine/ui/camera.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/mesh_renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/render_fixture.h"
#include "tests/support/pixel_map.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

TEST(SceneRendererTest, ImagesLandAtTheirRectanglesInScreenPixels) {
  RenderFixture f(40, 30);
  engine::Canvas& canvas = f.MakeCanvas();
  // The canvas's centre is the screen's: (20, 15).
  f.MakeImage(canvas.Owner(), "Box", {10, 6}, {-5, 3}, {1, 0, 0, 1});
  f.Render();
  // x from 20 - 5 - 5 = 10 to 20; y from 15 + 3 - 3 = 15 to 21.
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 10 && x < 20 && y >= 15 && y < 21;
      ASSERT_EQ(f.framebuffer.GetPixel(x, y), inside ? kRed : kBlack) << x << "," << y;
    }
  }
  EXPECT_EQ(f.renderer->LastFrame().itemsDrawn, 1u);
}

TEST(SceneRendererTest, ScrollViewClipsItsContentToTheViewport) {
  RenderFixture f(60, 60);
  engine::Canvas& canvas = f.MakeCanvas();
  engine::LayoutRect& view = f.MakeRect(canvas.Owner(), "ScrollView", {30, 20});
  engine::ScrollRect& scroll = view.Owner().AddComponent<engine::ScrollRect>();
  engine::LayoutRect& viewport = f.MakeRect(view.Owner(), "Viewport", {30, 20});
  engine::Image& content = f.MakeImage(viewport.Owner(), "Content", {50, 50}, {}, {1, 0, 0, 1});
  scroll.SetViewport(&viewport);
  scroll.SetContent(content.GetLayoutRect());
  // Outside the scroll view, a sibling is not clipped.
  f.MakeImage(canvas.Owner(), "Badge", {4, 4}, {-26, -26}, {0, 0, 1, 1});
  f.Render();
  // The viewport covers x 15..45 and y 20..40; the content reaches 5..55
  // both ways but shows only inside the viewport.
  EXPECT_EQ(f.framebuffer.GetPixel(30, 30), kRed);
  EXPECT_EQ(f.framebuffer.GetPixel(15, 20), kRed);
  EXPECT_EQ(f.framebuffer.GetPixel(44, 39), kRed);
  EXPECT_EQ(f.framebuffer.GetPixel(14, 30), kBlack);
  EXPECT_EQ(f.framebuffer.GetPixel(45, 30), kBlack);
  EXPECT_EQ(f.framebuffer.GetPixel(30, 19), kBlack);
  EXPECT_EQ(f.framebuffer.GetPixel(30, 40), kBlack);
  EXPECT_EQ(f.framebuffer.GetPixel(4, 4), kBlue);
}

// A list in a scroll view, as the catalog shows one: rows of a few colours
// and heights in a vertical group whose content fits them. Changes are
// made as `step` says: before the first frame (a screen built fresh, laid
// out whole), or one frame after another (moved and laid out by what
// changed).
class ScrolledList {
 public:
  explicit ScrolledList(bool throughCamera) : f(40, 60) {
    engine::Canvas& canvas = f.MakeCanvas();
    if (throughCamera) {
      engine::SceneObject& eye = f.t.runtime->CreateObject("Camera");
      eye.SetLocalPosition({0, 0, -10});
      engine::Camera& camera = eye.AddComponent<engine::Camera>();
      camera.SetProjection(engine::Projection::kOrthographic);
      canvas.SetRenderMode(engine::CanvasRenderMode::kCamera);
      canvas.SetWorldCamera(&camera);
      canvas.SetPlaneDistance(5);
    }
    engine::LayoutRect& view = f.MakeRect(canvas.Owner(), "ScrollView", {30, 44}, {1, -3.1f});
    scroll = &view.Owner().AddComponent<engine::ScrollRect>();
    engine::LayoutRect& viewport = f.MakeRect(view.Owner(), "Viewport", {30, 44});
    content = &f.MakeRect(viewport.Owner(), "Content", {30, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->Owner().AddComponent<engine::VerticalLayoutGroup>().SetSpacing(1.45f);
    content->Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::FitMode::kPreferredSize);
    scroll->SetViewport(&viewport);
    scroll->SetContent(content);
    scroll->SetMovement(engine::MovementType::kClamped);
    const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 0.6f}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    for (int i = 0; i < 24; ++i) {
      engine::Image& row = f.MakeImage(content->Owner(), "Row" + std::to_string(i),
                                       {30, 5.3f + static_cast<float>(i % 3)}, {}, colours[i % 4]);
      rows.push_back(row.GetLayoutRect());
      // A badge inside each row, as a row's icon.
      badges.push_back(
          f.MakeImage(row.Owner(), "Badge", {4, 3}, {-10, 0.5f}, {1, 1, 1, 1}).GetLayoutRect());
    }
  }

  // The list at `position`, with the fifth row taller and the ninth hidden
  // when `changed`; with the badges of the first and the last row moved
  // far out of their rows, into sight where their rows are not, when
  // `moved`.
  // Each change is made only when it changes something, so that frames
  // that only scroll lay nothing out.
  void Set(float position, bool changed, bool moved) {
    if (changed != changed_) {
      rows[4]->SetSizeDelta({30, changed ? 11.6f : 5.3f + 1});
      rows[8]->Owner().SetActive(!changed);
      changed_ = changed;
    }
    if (moved != moved_) {
      badges.front()->SetAnchoredPosition(moved ? engine::Vector2{8, -60.3f}
                                                : engine::Vector2{-10, 0.5f});
      badges.back()->SetAnchoredPosition(moved ? engine::Vector2{8, 60.3f}
                                               : engine::Vector2{-10, 0.5f});
      moved_ = moved;
    }
    scroll->SetVerticalNormalizedPosition(position);
  }

  engine::Framebuffer Drawn() {
    f.t.Frames(1);
    f.Render();
    return f.framebuffer;
  }

  RenderFixture f;
  engine::ScrollRect* scroll = nullptr;
  engine::LayoutRect* content = nullptr;
  std::vector<engine::LayoutRect*> rows;
  std::vector<engine::LayoutRect*> badges;

 private:
  bool changed_ = false;
  bool moved_ = false;
};

// Scrolled frame by frame, the rows out of sight are left out of the walk;
// what they show when they come into sight, and what the frame counts,
// are as in a frame of the same list built at once.
class ScrolledListTest : public ::testing::TestWithParam<bool> {};

TEST_P(ScrolledListTest, DrawsAsTheSameListBuiltAtThatPosition) {
  ScrolledList scrolled(GetParam());
  (void)scrolled.Drawn();
  const struct {
    float position;
    bool changed;
    bool moved;
  } steps[] = {
      {0.9f, false, false},  {0.8f, false, false}, {0.8f, false, true}, {0.5f, false, true},
      {0.2f, false, false},  {0.2f, false, true},  {0.0f, false, true}, {0.0f, false, false},
      {0.97f, false, false}, {1.0f, false, true},  {0.63f, true, true}, {0.41f, true, true},
      {0.2f, true, false},   {0.0f, true, false},  {0.55f, true, true}, {0.02f, false, true}};
  for (const auto& step : steps) {
    scrolled.Set(step.position, step.changed, step.moved);
    const engine::Framebuffer moved = scrolled.Drawn();
    ScrolledList fresh(GetParam());
    fresh.Set(step.position, step.changed, step.moved);
    const engine::Framebuffer built = fresh.Drawn();
    int differing = 0;
    for (int y = 0; y < built.Height(); ++y) {
      for (int x = 0; x < built.Width(); ++x)
        differing += moved.GetPixel(x, y) != built.GetPixel(x, y);
    }
    const std::string where = "at " + std::to_string(step.position) +
                              (step.changed ? ", changed" : "") + (step.moved ? ", moved" : "");
    EXPECT_EQ(differing, 0) << where;
    EXPECT_EQ(scrolled.f.renderer->LastFrame().itemsDrawn, fresh.f.renderer->LastFrame().itemsDrawn)
        << where;
    EXPECT_EQ(scrolled.f.renderer->LastFrame().itemsSkipped,
              fresh.f.renderer->LastFrame().itemsSkipped)
        << where;
    // The list is where it was put, not held back at an end.
    EXPECT_NEAR(scrolled.scroll->VerticalNormalizedPosition(), step.position, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Canvases, ScrolledListTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "ThroughACamera" : "InScreenPixels");
});

TEST(SceneRendererTest, CanvasesDrawBySortingOrderAndInactiveObjectsNot) {
  RenderFixture f(20, 20);
  engine::Canvas& top = f.MakeCanvas("Top");
  engine::Canvas& bottom = f.MakeCanvas("Bottom");
  top.SetSortingOrder(5);
  f.MakeImage(top.Owner(), "Green", {10, 10}, {}, {0, 1, 0, 1});
  f.MakeImage(bottom.Owner(), "Red", {20, 20}, {}, {1, 0, 0, 1});
  engine::Image& hidden = f.MakeImage(top.Owner(), "Hidden", {20, 20}, {}, {0, 0, 1, 1});
  hidden.Owner().Hide();
  f.Render();
  EXPECT_EQ(f.framebuffer.GetPixel(10, 10), kGreen);
  EXPECT_EQ(f.framebuffer.GetPixel(1, 1), kRed);
}

TEST(SceneRendererTest, FilledImageShowsItsAmountAndSpritesTheirRect) {
  RenderFixture f(20, 10);
  engine::Canvas& canvas = f.MakeCanvas();
  engine::Image& bar = f.MakeImage(canvas.Owner(), "Bar", {20, 10}, {}, {1, 1, 1, 1});
  // A sprite of the right half of a red | green texture.
  engine::TexturePtr texture = engine::Texture::FromPixels(2, 1, {kRed, kGreen}).Value();
  bar.SetSprite(engine::Sprite::Create(texture, {1, 0, 1, 1}, {0.5f, 0.5f}).Value());
  bar.SetType(engine::ImageType::kFilled);
  bar.SetFillMethod(engine::FillMethod::kHorizontal);
  bar.SetFillOrigin(engine::FillOrigin::kLeft);
  bar.SetFillAmount(0.45f / 0.9f);
  f.Render();
  EXPECT_EQ(f.framebuffer.GetPixel(0, 5), kGreen);
  EXPECT_EQ(f.framebuffer.GetPixel(9, 5), kGreen);
  EXPECT_EQ(f.framebuffer.GetPixel(10, 5), kBlack);
}

TEST(SceneRendererTest, TurnedAndScaledRectanglesTurnTheirPictures) {
  RenderFixture f(40, 40);
  engine::Canvas& canvas = f.MakeCanvas();
  engine::Image& image = f.MakeImage(canvas.Owner(), "Turned", {10, 4}, {}, {1, 0, 0, 1});
  engine::LayoutRect& rect = *image.GetLayoutRect();
  rect.SetLocalRotationZ(90);
  rect.SetLocalScale({2, 2, 1});
  f.Render();
  // 10 x 4 turned a quarter and doubled: 8 wide and 20 tall about (20, 20).
  EXPECT_EQ(f.framebuffer.GetPixel(20, 29), kRed);
  EXPECT_EQ(f.framebuffer.GetPixel(20, 31), kBlack);
  EXPECT_EQ(f.framebuffer.GetPixel(16, 20), kRed);
  EXPECT_EQ(f.framebuffer.GetPixel(14, 20), kBlack);
}

TEST(SceneRendererTest, TextDrawsInItsRectangleAndFollowsTheCanvasScale) {
  RenderFixture f(200, 60);
  engine::Canvas& canvas = f.MakeCanvas();
  engine::LayoutRect& rect = f.MakeRect(canvas.Owner(), "Label", {180, 40});
  engine::Text& text = rect.Owner().AddComponent<engine::Text>();
  text.SetText("Привет, Wardlux");
  text.SetFontSize(16);
  text.SetAlignment(engine::Alignment::kMiddleCenter);
  f.Render();
  int minX = 1000, maxX = -1, ink = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (f.framebuffer.GetPixel(x, y).r > 128) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        ++ink;
      }
    }
  }
  ASSERT_GT(ink, 50);
  EXPECT_NEAR((minX + maxX) / 2.0, 100, 3);
  const int narrowWidth = maxX - minX;

  // At a scale factor of 2 the same text is drawn twice as large.
  canvas.SetScaleFactor(2);
  rect.SetSizeDelta({90, 20});
  text.SetFontSize(8);
  f.Render();
  minX = 1000;
  maxX = -1;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (f.framebuffer.GetPixel(x, y).r > 128) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
  }
  EXPECT_NEAR(maxX - minX, narrowWidth, 4);
}

TEST(SceneRendererTest, SlicedRawAndAspectKeepingImages) {
  RenderFixture f(40, 20);
  engine::Canvas& canvas = f.MakeCanvas();
  // A sliced frame: a 3 x 3 picture whose one-texel border is red around
  // a green centre, drawn 12 x 8 with the border kept one pixel wide.
  std::vector<engine::Color32> frame(9, kRed);
  frame[4] = kGreen;
  engine::Image& sliced = f.MakeImage(canvas.Owner(), "Frame", {12, 8}, {-12, 0}, {1, 1, 1, 1});
  sliced.SetSprite(
      engine::Sprite::WholeTexture(engine::Texture::FromPixels(3, 3, frame).Value(), {0.5f, 0.5f}));
  sliced.SetType(engine::ImageType::kSliced);
  sliced.SetBorder({1, 1, 1, 1});
  // A raw image showing the right half of a red | blue texture.
  engine::LayoutRect& rawRect = f.MakeRect(canvas.Owner(), "Raw", {4, 4}, {4, 0});
  engine::RawImage& raw = rawRect.Owner().AddComponent<engine::RawImage>();
  raw.SetTexture(engine::Texture::FromPixels(2, 1, {kRed, kBlue}).Value());
  raw.SetUvRect({0.5f, 0, 0.5f, 1});
  // A square picture in a wide rectangle keeps its aspect, centred.
  engine::Image& square = f.MakeImage(canvas.Owner(), "Square", {12, 4}, {14, 0}, {1, 1, 1, 1});
  square.SetSprite(
      engine::Sprite::WholeTexture(engine::Texture::Create(2, 2, kGreen).Value(), {0.5f, 0.5f}));
  square.SetAspectMode(engine::AspectMode::kPreserve);
  f.Render();

  // The frame spans x 2..14, y 6..14: border pixels red, inside green
  // (its one texel stretched, so bilinear reads near the border mix in a
  // little red).
  EXPECT_EQ(f.framebuffer.GetPixel(2, 6), kRed);
  EXPECT_EQ(f.framebuffer.GetPixel(13, 13), kRed);
  EXPECT_EQ(f.framebuffer.GetPixel(8, 6), kRed);
  EXPECT_TRUE(ColorNear(f.framebuffer.GetPixel(8, 10), kGreen, 40));
  EXPECT_EQ(f.framebuffer.GetPixel(1, 10), kBlack);
  // The raw image spans x 22..26.
  EXPECT_EQ(f.framebuffer.GetPixel(23, 10), kBlue);
  // The square is 4 x 4 in the middle of x 28..40: x 32..36.
  EXPECT_EQ(f.framebuffer.GetPixel(33, 10), kGreen);
  EXPECT_EQ(f.framebuffer.GetPixel(30, 10), kBlack);
  EXPECT_EQ(f.framebuffer.GetPixel(37, 10), kBlack);
}

TEST(SceneRendererTest, TextOverflowModesOfTheWidget) {
  RenderFixture f(120, 40);
  engine::Canvas& canvas = f.MakeCanvas();
  engine::LayoutRect& rect = f.MakeRect(canvas.Owner(), "Name", {60, 20});
  engine::Text& text = rect.Owner().AddComponent<engine::Text>();
  text.SetText("A catalog entry with a long name");
  text.SetFontSize(14);
  text.SetWrap(engine::TextWrap::kNoWrap);
  auto inkColumns = [&]() {
    int minX = 1000, maxX = -1;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 120; ++x) {
        if (f.framebuffer.GetPixel(x, y).r > 100) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
        }
      }
    }
    return std::pair{minX, maxX};
  };
  // The rectangle spans x 30..90. Overflowing text runs past it; clipped
  // text stops at its edge; an ellipsis ends inside it.
  f.Render();
  EXPECT_GT(inkColumns().second, 100);
  text.SetOverflow(engine::TextOverflow::kClip);
  f.Render();
  EXPECT_LE(inkColumns().second, 89);
  EXPECT_GE(inkColumns().second, 85);
  text.SetOverflow(engine::TextOverflow::kEllipsis);
  f.Render();
  EXPECT_LE(inkColumns().second, 89);
  EXPECT_GE(inkColumns().first, 30);
}

TEST(SceneRendererTest, CameraDrawsMeshesAndACameraCanvasOverlaysThem) {
  RenderFixture f(64, 64);
  engine::Runtime& runtime = f.GetRuntime();
  engine::SceneObject& eye = runtime.CreateObject("Camera");
  eye.SetLocalPosition({0, 0, -5});
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.SetBackgroundColor({0, 0, 1, 1});
  camera.SetRole(engine::CameraRole::kMain);

  engine::SceneObject& torso = runtime.CreateObject("Torso");
  engine::MeshRenderer& renderer = torso.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Box());
  engine::MaterialPtr red = f.shaders.CreateMaterial(engine::kUnlitColorShader);
  red->SetColor("_Color", {1, 0, 0, 1});
  renderer.SetMaterial(red);

  engine::Canvas& canvas = f.MakeCanvas();
  canvas.SetRenderMode(engine::CanvasRenderMode::kCamera);
  canvas.SetWorldCamera(&camera);
  canvas.SetPlaneDistance(2);
  // A small green square at the lower-left of the screen, through the
  // camera.
  f.MakeImage(canvas.Owner(), "Corner", {8, 8}, {-28, -28}, {0, 1, 0, 1});
  f.Render();
  EXPECT_EQ(f.framebuffer.GetPixel(32, 32), kRed);
  EXPECT_EQ(f.framebuffer.GetPixel(60, 60), kBlue);
  EXPECT_TRUE(ColorNear(f.framebuffer.GetPixel(4, 4), kGreen, 0));
  EXPECT_EQ(f.renderer->LastFrame().cameras, 1u);
  EXPECT_EQ(f.renderer->LastFrame().meshes, 1u);

  // A new material replaces the old one from the next frame on.
  engine::MaterialPtr green = std::make_shared<engine::Material>(*red);
  green->SetColor("_Color", {0, 1, 0, 1});
  renderer.SetMaterial(green);
  f.Render();
  EXPECT_EQ(f.framebuffer.GetPixel(32, 32), kGreen);

  // The box turns with its object.
  torso.SetLocalRotation(engine::Quaternion::AngleAxis(45, {0, 1, 0}));
  f.Render();
  int wide = 0;
  for (int x = 0; x < 64; ++x)
    wide += f.framebuffer.GetPixel(x, 32) == kGreen;
  EXPECT_GT(wide, 15);
}

TEST(SceneRendererTest, MaterialWithAnUnknownShaderShowsInItsColourAndIsLoggedOnce) {
  RenderFixture f(16, 16);
  engine::Runtime& runtime = f.GetRuntime();
  engine::SceneObject& eye = runtime.CreateObject("Camera");
  eye.SetLocalPosition({0, 0, -3});
  eye.AddComponent<engine::Camera>();
  engine::SceneObject& part = runtime.CreateObject("Part");
  engine::MeshRenderer& renderer = part.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::Mesh::Box());
  auto material = std::make_shared<engine::Material>("Custom/NotRegistered");
  material->SetColor(engine::Material::kMainColor, {0, 1, 0, 1});
  renderer.SetMaterial(material);
  f.Render();
  f.Render();
  // Drawn by the unlit colour shader in the material's colour.
  EXPECT_EQ(f.framebuffer.GetPixel(8, 8), (engine::Color32{0, 255, 0, 255}));
  int reports = 0;
  for (const engine::LogEntry& line : f.t.capture->Entries()) {
    reports += line.text.find("Custom/NotRegistered") != std::string::npos;
  }
  EXPECT_EQ(reports, 1);
}

TEST(SceneRendererTest, FrameSavesAsAPngOfTheSamePixels) {
  RenderFixture f(12, 8);
  engine::Canvas& canvas = f.MakeCanvas();
  f.MakeImage(canvas.Owner(), "TopLeft", {6, 4}, {-3, 2}, {1, 0, 0, 1});
  f.MakeImage(canvas.Owner(), "Veil", {12, 8}, {}, {1, 1, 1, 0.25f});
  f.Render();
  testing::TempDir dir;
  ASSERT_TRUE(engine::SaveFramebufferPng(f.framebuffer, dir / "frame.png").Ok());
  auto bytes = engine::ReadBinaryFile(dir / "frame.png");
  ASSERT_TRUE(bytes.Ok());
  auto decoded = engine::DecodePng(*bytes, {});
  ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
  const engine::Texture& picture = **decoded;
  ASSERT_EQ(picture.Width(), 12);
  ASSERT_EQ(picture.Height(), 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) {
      ASSERT_EQ(picture.GetPixel(x, y), f.framebuffer.GetPixel(x, y)) << x << "," << y;
    }
  }
  EXPECT_TRUE(ColorNear(picture.GetPixel(1, 6), {255, 64, 64, 255}));

  EXPECT_FALSE(
      engine::SaveFramebufferPng(f.framebuffer, dir / "missing" / "sub" / "frame.png").Ok());
  EXPECT_FALSE(engine::SaveFramebufferPng(engine::Framebuffer(), dir / "empty.png").Ok());
}

TEST(FramebufferTest, StorageIsTopRowFirstAndReadsOutsideAreEmpty) {
  engine::Framebuffer fb(3, 2, kBlack);
  fb.SetPixel(0, 1, kRed);  // top-left on screen
  fb.SetPixel(2, 0, kBlue);
  EXPECT_EQ(fb.Row(0)[0], kRed);
  EXPECT_EQ(fb.Row(1)[2], kBlue);
  EXPECT_EQ(fb.Pixels()[0], kRed);
  EXPECT_EQ(fb.GetPixel(3, 0), engine::Color32{});
  fb.SetPixel(-1, 0, kRed);
  EXPECT_EQ(fb.Pitch(), 12);

  // Premultiplied translucent pixels come out straight in a texture.
  fb.SetPixel(1, 0, {64, 0, 0, 128});
  engine::TexturePtr texture = engine::FramebufferToTexture(fb).Value();
  EXPECT_TRUE(ColorNear(texture->GetPixel(1, 0), {128, 0, 0, 128}));
  EXPECT_EQ(texture->GetPixel(0, 1), kRed);
}

}  // namespace
}  // namespace wardlux::testing
