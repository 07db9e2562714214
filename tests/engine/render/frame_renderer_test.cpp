// The frame renderer on draw lists made by hand, with no scene and no
// widget: views clearing and drawing meshes, pictures in list order inside
// their clips, glyph runs, the render scale, and what the statistics count.

#include "engine/render/frame_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/log_sinks.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_set.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/shader_registry.h"
#include "tests/support/pixel_map.h"
#include "tests/support/test_fonts.h"

namespace wardlux::testing {
namespace {

class FrameRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterBuiltinShaders(shaders);
    auto loaded = engine::FontSet::LoadFiles(DejaVuSansFiles());
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    fonts = std::move(loaded).Value();
    renderer = std::make_unique<engine::FrameRenderer>(shaders, *fonts);
  }

  static engine::DrawQuad Solid(engine::Rect rect, engine::Color color) {
    engine::DrawQuad quad;
    quad.quad = engine::ScreenQuad::FromRect(rect);
    quad.tint = color;
    return quad;
  }

  // A view clearing the frame to green.
  void AddGreenView(engine::Vector2 pixelSize) {
    engine::DrawView view;
    view.pixelSize = pixelSize;
    view.background = {0, 1, 0, 1};
    list.AddView(view);
  }

  static int CountPixels(const engine::Framebuffer& frame, engine::Color32 color) {
    int count = 0;
    for (int y = 0; y < frame.Height(); ++y) {
      for (int x = 0; x < frame.Width(); ++x)
        count += frame.GetPixel(x, y) == color;
    }
    return count;
  }

  engine::ShaderRegistry shaders;
  std::unique_ptr<engine::FontSet> fonts;
  std::unique_ptr<engine::FrameRenderer> renderer;
  engine::DrawList list;
};

TEST_F(FrameRendererTest, PicturesDrawInListOrderInsideTheirClips) {
  engine::Framebuffer frame(8, 4);
  list.AddQuad(Solid({0, 0, 6, 4}, {1, 0, 0, 1}), -1);
  list.AddQuad(Solid({2, 0, 6, 4}, {0, 1, 0, 1}), -1);
  const int clip = list.AddClip({0, 0, 4, 2});
  list.AddQuad(Solid({0, 0, 8, 4}, {0, 0, 1, 1}), clip);
  renderer->Draw(list, frame);
  EXPECT_TRUE(PixelsMatch(frame,
                          {
                              "RRGGGGGG",
                              "RRGGGGGG",
                              "BBBBGGGG",
                              "BBBBGGGG",
                          },
                          {{'R', kRed}, {'G', kGreen}, {'B', kBlue}}));
  EXPECT_EQ(renderer->LastFrame().itemsDrawn, 3u);
  EXPECT_EQ(renderer->LastFrame().itemsSkipped, 0u);
}

TEST_F(FrameRendererTest, ItemsOutsideTheirClipOrLeftOutAreCountedAsSkipped) {
  engine::Framebuffer frame(8, 4);
  const int empty = list.AddClip({2, 2, 0, 0});
  list.AddQuad(Solid({0, 0, 8, 4}, {1, 0, 0, 1}), empty);
  const int corner = list.AddClip({0, 0, 2, 2});
  list.AddQuad(Solid({5, 2, 2, 2}, {0, 1, 0, 1}), corner);
  list.CountSkipped();
  renderer->Draw(list, frame);
  EXPECT_EQ(CountPixels(frame, kBlack), 32);
  EXPECT_EQ(renderer->LastFrame().itemsDrawn, 0u);
  EXPECT_EQ(renderer->LastFrame().itemsSkipped, 3u);
}

TEST_F(FrameRendererTest, AnOpaqueQuadOverTheWholeFrameHidesWhatCameBefore) {
  engine::Framebuffer frame(8, 4);
  list.AddQuad(Solid({0, 0, 4, 4}, {1, 0, 0, 1}), -1);
  list.AddQuad(Solid({0, 0, 8, 4}, {0, 1, 0, 1}), -1);
  list.AddQuad(Solid({6, 0, 2, 2}, {0, 0, 1, 1}), -1);
  renderer->Draw(list, frame);
  EXPECT_TRUE(PixelsMatch(frame,
                          {
                              "GGGGGGGG",
                              "GGGGGGGG",
                              "GGGGGGBB",
                              "GGGGGGBB",
                          },
                          {{'G', kGreen}, {'B', kBlue}}));
  EXPECT_EQ(renderer->LastFrame().itemsDrawn, 2u);
  EXPECT_EQ(renderer->LastFrame().itemsSkipped, 1u);

  // One that lets what is below show through hides nothing.
  list.Clear();
  list.AddQuad(Solid({0, 0, 4, 4}, {1, 0, 0, 1}), -1);
  list.AddQuad(Solid({0, 0, 8, 4}, {0, 1, 0, 0.5f}), -1);
  renderer->Draw(list, frame);
  EXPECT_EQ(renderer->LastFrame().itemsDrawn, 2u);
  EXPECT_NE(frame.GetPixel(0, 0), frame.GetPixel(7, 0));
}

// The clear leaves out the rows an opaque rectangle paints from edge to
// edge later in the frame; every other pixel must still start from the
// clear, so a frame comes out the same whatever the last one left in it.
struct CoverCase {
  const char* name;
  engine::Rect band;
  engine::Color colour;
  bool clipped;
  bool textured;
  float scale;
  bool solidView;
};

TEST_F(FrameRendererTest, AFrameDoesNotDependOnWhatTheLastOneLeftUnderAnOpaqueBand) {
  const CoverCase cases[] = {
      {"opaque, whole rows", {0, 2, 8, 4}, {0, 1, 0, 1}, false, false, 1, false},
      {"opaque, rows cut in part", {0, 1.6f, 8, 2.8f}, {0, 1, 0, 1}, false, false, 1, false},
      {"opaque, wider than the frame", {-3, 3, 14, 9}, {0, 1, 0, 1}, false, false, 1, false},
      {"see-through", {0, 2, 8, 4}, {0, 1, 0, 0.5f}, false, false, 1, false},
      {"not the whole width", {0.5f, 2, 7, 4}, {0, 1, 0, 1}, false, false, 1, false},
      {"inside a clip", {0, 2, 8, 4}, {0, 1, 0, 1}, true, false, 1, false},
      {"a picture", {0, 2, 8, 4}, {1, 1, 1, 1}, false, true, 1, false},
      {"at half scale", {0, 4, 16, 8}, {0, 1, 0, 1}, false, false, 0.5f, false},
      {"under a view's own clear", {0, 2, 8, 4}, {0, 1, 0, 1}, false, false, 1, true},
  };
  engine::TexturePtr picture = engine::Texture::Create(2, 2, {255, 0, 0, 128}).Value();
  for (const CoverCase& c : cases) {
    list.Clear();
    if (c.solidView) {
      engine::DrawView view;
      view.pixelSize = {8, 8};
      view.clear = engine::ViewClear::kSolidColor;
      view.background = {1, 1, 0, 1};
      list.AddView(view);
    }
    const int clip = c.clipped ? list.AddClip({0, 0, 8, 8}) : -1;
    engine::DrawQuad band = Solid(c.band, c.colour);
    if (c.textured)
      band.texture = picture.get();
    list.AddQuad(band, clip);
    renderer->SetRenderScale(c.scale);
    renderer->SetClearColor({0, 0, 1, 1});
    const engine::Color32 stale[] = {{255, 0, 255, 255}, {10, 200, 30, 255}};
    engine::Framebuffer frames[2] = {engine::Framebuffer(8, 8, stale[0]),
                                     engine::Framebuffer(8, 8, stale[1])};
    for (engine::Framebuffer& frame : frames)
      renderer->Draw(list, frame);
    EXPECT_EQ(CountPixels(frames[0], stale[0]), 0) << c.name;
    EXPECT_TRUE(std::equal(frames[0].Pixels().begin(), frames[0].Pixels().end(),
                           frames[1].Pixels().begin()))
        << c.name;
  }
}

struct ClearCase {
  const char* name;
  bool withView;
  engine::ViewClear clear;
  engine::Color32 expected;
};

void PrintTo(const ClearCase& c, std::ostream* out) {
  *out << c.name;
}

class FrameClearTest : public FrameRendererTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(FrameClearTest, TheFrameStartsFromTheFirstViewsClearOrTheClearColour) {
  const ClearCase& c = GetParam();
  engine::Framebuffer frame(4, 4, kWhite);
  renderer->SetClearColor({0, 0, 1, 1});
  if (c.withView) {
    engine::DrawView view;
    view.pixelSize = {4, 4};
    view.clear = c.clear;
    view.background = {0, 1, 0, 1};
    list.AddView(view);
  }
  renderer->Draw(list, frame);
  EXPECT_EQ(CountPixels(frame, c.expected), 16);
  EXPECT_EQ(renderer->LastFrame().cameras, c.withView ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameClearTest,
    ::testing::Values(ClearCase{"NoView", false, engine::ViewClear::kSolidColor, kBlue},
                      ClearCase{"SolidColour", true, engine::ViewClear::kSolidColor, kGreen},
                      ClearCase{"DepthOnly", true, engine::ViewClear::kDepthOnly, kBlue}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture over the whole frame hides the view's clear only when nothing
// below it can show: every texel opaque, a tint that keeps them so, drawn
// whole. Otherwise the frame is cleared first, and what the last frame left
// does not show through.
struct CoveringCase {
  const char* name;
  // The alpha of the picture's top-left texel, and of the tint.
  std::uint8_t cornerAlpha;
  float tintAlpha;
  engine::QuadShape shape;
  bool clearSkipped;
};

void PrintTo(const CoveringCase& c, std::ostream* out) {
  *out << c.name;
}

class CoveringPictureTest : public FrameRendererTest,
                            public ::testing::WithParamInterface<CoveringCase> {};

TEST_P(CoveringPictureTest, HidesTheClearOnlyWhenNothingBelowShows) {
  const CoveringCase& c = GetParam();
  engine::Framebuffer frame(8, 4, kWhite);
  AddGreenView({8, 4});
  engine::TexturePtr picture = engine::Texture::Create(2, 2, {255, 0, 0, 255}).Value();
  picture->SetPixel(0, 1, {255, 0, 0, c.cornerAlpha});
  engine::DrawQuad quad = Solid({0, 0, 8, 4}, {1, 1, 1, c.tintAlpha});
  quad.texture = picture.get();
  quad.shape = c.shape;
  quad.localSize = {8, 4};
  quad.borders = {0.5f, 0.5f, 0.5f, 0.5f};
  list.AddQuad(quad, -1);
  renderer->Draw(list, frame);
  EXPECT_EQ(renderer->LastFrame().cameras, c.clearSkipped ? 0u : 1u);
  // The bottom-right texel is opaque red at full tint, else over green.
  if (c.tintAlpha >= 1)
    EXPECT_EQ(frame.GetPixel(7, 3), kRed);
  else
    EXPECT_NE(frame.GetPixel(7, 3).g, 0);
  // Nothing of the white that was there before shows anywhere.
  EXPECT_EQ(CountPixels(frame, kWhite), 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(frame.GetPixel(x, y).b, 0) << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoveringPictureTest,
    ::testing::Values(CoveringCase{"Opaque", 255, 1, engine::QuadShape::kWhole, true},
                      CoveringCase{"OneTexelSeeThrough", 0, 1, engine::QuadShape::kWhole, false},
                      CoveringCase{"OneTexelTranslucent", 128, 1, engine::QuadShape::kWhole, false},
                      CoveringCase{"TranslucentTint", 255, 0.5f, engine::QuadShape::kWhole, false},
                      CoveringCase{"Sliced", 255, 1, engine::QuadShape::kSliced, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The picture's pixels may change between frames: one that stops being
// opaque lets the clear back.
TEST_F(FrameRendererTest, APictureThatStopsBeingOpaqueLetsTheClearBack) {
  engine::Framebuffer frame(8, 4, kWhite);
  AddGreenView({8, 4});
  engine::TexturePtr picture = engine::Texture::Create(2, 2, {255, 0, 0, 255}).Value();
  engine::DrawQuad quad = Solid({0, 0, 8, 4}, engine::Color::White());
  quad.texture = picture.get();
  list.AddQuad(quad, -1);
  renderer->Draw(list, frame);
  ASSERT_EQ(renderer->LastFrame().cameras, 0u);
  ASSERT_EQ(CountPixels(frame, kRed), 32);

  picture->SetPixel(0, 0, {0, 0, 0, 0});
  frame.Clear(kWhite);
  renderer->Draw(list, frame);
  EXPECT_EQ(renderer->LastFrame().cameras, 1u);
  EXPECT_EQ(CountPixels(frame, kWhite), 0);
  EXPECT_GT(CountPixels(frame, kGreen), 0);
}

// What opaque pictures cover is left alone by the fills drawn before them;
// the frame is the same as the pictures painted one over the other: over a
// ground of rows of one colour, a translucent veil, then the covering
// picture (whole, sliced, solid, or with a see-through texel where it
// would cover: in the middle, at a side, at the bottom), clipped or not,
// at whole and fractional positions.
struct OverdrawCase {
  const char* name;
  engine::QuadShape shape;
  bool textured;
  // A texel of the picture that lets through, if any: in the middle piece,
  // a side piece or the bottom piece.
  int holeX;
  int holeY;
  bool clipped;
  engine::Rect rect;
};

void PrintTo(const OverdrawCase& c, std::ostream* out) {
  *out << c.name;
}

class CoveredOverdrawTest : public FrameRendererTest,
                            public ::testing::WithParamInterface<OverdrawCase> {};

TEST_P(CoveredOverdrawTest, GivesTheFrameOfEveryPicturePaintedInTurn) {
  const OverdrawCase& c = GetParam();
  // A ground of rows of one colour each, as the screen's background.
  engine::TexturePtr ground = engine::Texture::Create(2, 16).Value();
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 2; ++x)
      ground->SetPixel(x, y, {static_cast<std::uint8_t>(y * 15), 90, 200, 255});
  }
  // A card with rounded, see-through corners and an opaque middle.
  engine::TexturePtr card = engine::Texture::Create(24, 24, {230, 240, 250, 255}).Value();
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const int dx = std::max({0, 5 - x, x - 18});
      const int dy = std::max({0, 5 - y, y - 18});
      if (dx * dx + dy * dy > 25)
        card->SetPixel(x, y, {0, 0, 0, 0});
    }
  }
  if (c.holeX >= 0)
    card->SetPixel(c.holeX, c.holeY, {100, 0, 0, 100});
  engine::DrawQuad background = Solid({0, 0, 64, 48}, engine::Color::White());
  background.texture = ground.get();
  engine::DrawQuad veil = Solid({3.5f, 2.25f, 50, 30}, {0.1f, 0.9f, 0.2f, 0.4f});
  engine::DrawQuad cover = Solid(c.rect, {1, 1, 1, 1});
  cover.shape = c.shape;
  if (c.textured)
    cover.texture = card.get();
  cover.localSize = {c.rect.width, c.rect.height};
  cover.borders = {6, 6, 6, 6};
  const engine::Rect clipArea{10.5f, 4, 30, 60};
  list.AddQuad(background, -1);
  list.AddQuad(veil, -1);
  list.AddQuad(cover, c.clipped ? list.AddClip(clipArea) : -1);
  engine::Framebuffer frame(64, 48, kWhite);
  renderer->Draw(list, frame);

  engine::Framebuffer expected(64, 48, kWhite);
  engine::Painter painter(expected);
  painter.DrawQuad(*ground, background.quad, background.uv, background.tint);
  painter.FillQuad(veil.quad, veil.tint);
  if (c.clipped)
    painter.PushClip(clipArea);
  if (c.shape == engine::QuadShape::kSliced && c.textured)
    painter.DrawSliced(*card, cover.quad, cover.localSize, cover.uv, cover.borders, cover.tint);
  else if (c.textured)
    painter.DrawQuad(*card, cover.quad, cover.uv, cover.tint);
  else
    painter.FillQuad(cover.quad, cover.tint);
  int differing = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x)
      differing += frame.GetPixel(x, y) != expected.GetPixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

// The card sliced over most of the frame, with a hole at (holeX, holeY).
OverdrawCase SlicedCard(const char* name, int holeX, int holeY, bool clipped) {
  return {name, engine::QuadShape::kSliced, true, holeX, holeY, clipped, {6.5f, 3.7f, 50, 36.4f}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoveredOverdrawTest,
    ::testing::Values(
        OverdrawCase{"SolidWhole", engine::QuadShape::kWhole, false, -1, 0, false, {8, 6, 40, 30}},
        OverdrawCase{"SolidFractional",
                     engine::QuadShape::kWhole,
                     false,
                     -1,
                     0,
                     false,
                     {7.6f, 5.3f, 40.2f, 30.9f}},
        OverdrawCase{"SolidClipped", engine::QuadShape::kWhole, false, -1, 0, true, {8, 6, 40, 30}},
        SlicedCard("SlicedCard", -1, 0, false), SlicedCard("SlicedCardClipped", -1, 0, true),
        SlicedCard("SlicedCardWithAHoleInTheMiddle", 12, 11, false),
        SlicedCard("SlicedCardWithAHoleAtASide", 1, 12, false),
        SlicedCard("SlicedCardWithAHoleAtTheBottom", 12, 1, false),
        OverdrawCase{"WholeCardSeeThroughCorners",
                     engine::QuadShape::kWhole,
                     true,
                     -1,
                     0,
                     false,
                     {6, 4, 48, 36}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameRendererTest, AMaterialWithAMissingShaderIsDrawnInItsColourAndReportedOnce) {
  engine::Framebuffer frame(16, 16);
  engine::DrawView view;
  view.viewProjection = engine::Matrix4x4::Identity();
  view.pixelSize = {16, 16};
  view.background = {0, 0, 0, 1};
  list.AddView(view);
  // An identity view and projection: a box pushed half a unit away covers
  // the middle of the screen.
  engine::MeshPtr box = engine::Mesh::Box();
  auto material = std::make_shared<engine::Material>("Custom/NotRegistered");
  material->SetColor(engine::Material::kMainColor, {0, 1, 0, 1});
  // Without a camera's projection the faces' winding says nothing of
  // which side is seen.
  material->SetCulling(engine::CullMode::kOff);
  list.AddMesh(
      {box.get(), material.get(),
       engine::Matrix4x4::TRS({0, 0, 0.6f}, engine::Quaternion::Identity(), {1, 1, 0.2f})});
  engine::Log log;
  auto capture = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(capture);
  renderer->Draw(list, frame, &log);
  renderer->Draw(list, frame, &log);
  EXPECT_EQ(frame.GetPixel(8, 8), (engine::Color32{0, 255, 0, 255}));
  EXPECT_EQ(frame.GetPixel(0, 0), kBlack);
  EXPECT_EQ(renderer->LastFrame().meshes, 1u);
  EXPECT_GT(renderer->LastFrame().triangles, 0u);
  EXPECT_EQ(capture->CountStartingWith(engine::LogLevel::kError,
                                       "No shader named \"Custom/NotRegistered\""),
            1u);
}

TEST_F(FrameRendererTest, AGlyphRunIsSetInItsBoxAndCutThereWhenAsked) {
  engine::Framebuffer frame(64, 24);
  engine::GlyphRun run;
  run.quad = engine::ScreenQuad::FromRect({0, 0, 64, 24});
  run.localSize = {64, 24};
  run.text = "WWWWWWWWWW";
  run.fontSize = 16;
  run.wrap = engine::LineWrap::kNone;
  run.anchor = engine::Alignment::kMiddleLeft;
  list.AddGlyphRun(run, -1);
  renderer->Draw(list, frame);
  const int overflowing = 64 * 24 - CountPixels(frame, kBlack);
  EXPECT_GT(overflowing, 40);
  EXPECT_EQ(renderer->LastFrame().itemsDrawn, 1u);

  // Cut at a box half as wide, nothing lands right of it.
  list.Clear();
  frame.Clear(kBlack);
  run.quad = engine::ScreenQuad::FromRect({0, 0, 32, 24});
  run.localSize = {32, 24};
  run.boxClip = engine::BoxClip::kToBox;
  list.AddGlyphRun(run, -1);
  renderer->Draw(list, frame);
  int right = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 32; x < 64; ++x)
      right += frame.GetPixel(x, y) != kBlack;
  }
  EXPECT_EQ(right, 0);
  EXPECT_GT(64 * 24 - CountPixels(frame, kBlack), 20);

  // An empty text is skipped.
  list.Clear();
  run.text = "";
  list.AddGlyphRun(run, -1);
  renderer->Draw(list, frame);
  EXPECT_EQ(renderer->LastFrame().itemsDrawn, 0u);
  EXPECT_EQ(renderer->LastFrame().itemsSkipped, 1u);
}

TEST_F(FrameRendererTest, AtARenderScaleItemsAndClipsShrinkWithTheFrame) {
  renderer->SetRenderScale(0.5f);
  const engine::FrameSize size = renderer->TargetSize({8, 8});
  ASSERT_EQ(size.width, 4);
  ASSERT_EQ(size.height, 4);
  engine::Framebuffer frame(size.width, size.height);
  const int clip = list.AddClip({0, 0, 4, 8});
  list.AddQuad(Solid({0, 0, 8, 4}, {1, 0, 0, 1}), clip);
  renderer->Draw(list, frame);
  EXPECT_TRUE(PixelsMatch(frame,
                          {
                              "....",
                              "....",
                              "RR..",
                              "RR..",
                          },
                          {{'R', kRed}, {'.', kBlack}}));
}

}  // namespace
}  // namespace wardlux::testing
