// The painter checked pixel by pixel on small framebuffers.

#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/pixel_map.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

// Draws fills, textures, slices and coverage bitmaps on framebuffers mostly a few pixels wide and
// checks the result against text pictures or single colours. Each test builds its own framebuffer
// and painter, so the tests share only constants and helpers. Pictures are written top row first,
// while y in the framebuffer and the rows of a texture count from the bottom; a row moved without
// regard to this flips the expectation. The palette turns letters into colours, and '*', which it
// lacks, stands where a picture leaves the colour open.
const Palette kPalette = {{'.', kBlack}, {'R', kRed},   {'G', kGreen},
                          {'B', kBlue},  {'W', kWhite}, {'Y', {255, 255, 0, 255}}};

// The list runs left to right from the bottom row and must hold width x height colours. It is
// taken by value, so a caller that passes a named vector keeps its own copy.
engine::TexturePtr MakeTexture(int width, int height, std::vector<engine::Color32> bottomRowFirst) {
  return engine::Texture::FromPixels(width, height, std::move(bottomRowFirst)).Value();
}

// Red, green / blue, white as it reads on screen: (0,0) red, (1,0) green,
// (0,1) blue, (1,1) white.
engine::TexturePtr Checker() {
  return MakeTexture(2, 2, {kRed, kGreen, kBlue, kWhite});
}

// Positive angles turn anticlockwise, as y points up: at 90 degrees the offset (1, 0) becomes (0,
// 1). The corners keep their order, so a texture drawn on the quad turns with it.
engine::ScreenQuad Rotated(const engine::Rect& rect, float degrees) {
  const engine::Vector2 centre = rect.Center();
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  engine::ScreenQuad quad = engine::ScreenQuad::FromRect(rect);
  for (engine::Vector2& p : quad.corners) {
    // Copied first, because p is overwritten while both parts of the offset are still needed.
    engine::Vector2 d = p - centre;
    p = centre + engine::Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
  }
  return quad;
}

const engine::Rect kWholeUv{0, 0, 1, 1};

// The rectangle is a corner and a size: {1, 1, 3, 2} spans x from 1 to 4 and y from 1 to 3, which
// holds three centres across and two up.
TEST(PainterTest, SolidFillCoversPixelCentresInside) {
  engine::Framebuffer fb(5, 4, kBlack);
  engine::Painter painter(fb);
  painter.FillRect({1, 1, 3, 2}, engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(PixelsMatch(fb,
                          {
                              ".....",
                              ".RRR.",
                              ".RRR.",
                              ".....",
                          },
                          kPalette));
}

TEST(PainterTest, FractionalEdgesFollowPixelCentres) {
  // 0.5..1.5 holds only the centre 0.5 (left edge inclusive, right edge
  // exclusive); 1.5..3.4 holds the centres 1.5 and 2.5.
  engine::Framebuffer fb(4, 1, kBlack);
  engine::Painter painter(fb);
  painter.FillRect({0.5f, 0, 1, 1}, engine::Color(1, 0, 0, 1));
  // The fills meet at 1.5, exactly on the centre of pixel 1. The first leaves its right edge out,
  // so that pixel is green alone; 1.5 + 1.9 = 3.4 stops short of the centre 3.5.
  painter.FillRect({1.5f, 0, 1.9f, 1}, engine::Color(0, 1, 0, 1));
  EXPECT_TRUE(PixelsMatch(fb, {"RGG."}, kPalette));
}

TEST(PainterTest, TintMultipliesTheTexture) {
  engine::Framebuffer fb(2, 1, kBlack);
  engine::Painter painter(fb);
  engine::TexturePtr texture = MakeTexture(2, 1, {kWhite, {200, 100, 50, 255}});
  // Two texels on two pixels put the pixel centres on the texel centres, so no neighbour is mixed
  // in and only the tint changes the colours.
  painter.DrawQuad(*texture, engine::ScreenQuad::FromRect({0, 0, 2, 1}), kWholeUv,
                   engine::Color(1, 0.5f, 0, 1));
  EXPECT_TRUE(ColorNear(fb.GetPixel(0, 0), {255, 128, 0, 255}));
  // Channel by channel: 200 x 1, 100 x 0.5 and 50 x 0.
  EXPECT_TRUE(ColorNear(fb.GetPixel(1, 0), {200, 50, 0, 255}));
}

TEST(PainterTest, AlphaBlendsSourceOver) {
  engine::Framebuffer fb(3, 1, kWhite);
  engine::Painter painter(fb);
  painter.FillRect({0, 0, 1, 1}, engine::Color(1, 0, 0, 0.5f));
  // A texel with its own alpha, and a tint alpha on top of it.
  engine::TexturePtr texture = MakeTexture(1, 1, {{0, 0, 255, 128}});
  painter.DrawQuad(*texture, engine::ScreenQuad::FromRect({1, 0, 1, 1}), kWholeUv);
  painter.DrawQuad(*texture, engine::ScreenQuad::FromRect({2, 0, 1, 1}), kWholeUv,
                   engine::Color(1, 1, 1, 0.5f));
  // Half of the white stays, 127.5 in each channel, and the red adds its own half to the red
  // channel alone.
  EXPECT_TRUE(ColorNear(fb.GetPixel(0, 0), {255, 127, 127, 255}));
  EXPECT_TRUE(ColorNear(fb.GetPixel(1, 0), {127, 127, 255, 255}));
  // The alphas multiply: 128 / 255 x 0.5 is about a quarter, so three quarters of the white's red
  // and green remain, about 191.
  EXPECT_TRUE(ColorNear(fb.GetPixel(2, 0), {191, 191, 255, 255}));
}

TEST(PainterTest, FullyTransparentDrawsLeaveThePixels) {
  engine::Framebuffer fb(2, 1, kBlue);
  engine::Painter painter(fb);
  painter.FillRect({0, 0, 2, 1}, engine::Color(1, 0, 0, 0));
  // The texel is white under an alpha of zero, so a blend that added its colour without weighting
  // it by alpha would show.
  engine::TexturePtr clear = MakeTexture(1, 1, {{255, 255, 255, 0}});
  painter.DrawQuad(*clear, engine::ScreenQuad::FromRect({0, 0, 2, 1}), kWholeUv);
  EXPECT_TRUE(PixelsMatch(fb, {"BB"}, kPalette));
}

// An angle, anticlockwise, and the picture expected after the turn.
struct RotationCase {
  float degrees;
  std::vector<std::string> picture;
};

// GoogleTest finds this overload by its name and uses it to show the parameter when a case fails.
void PrintTo(const RotationCase& c, std::ostream* out) {
  *out << c.degrees << " degrees";
}

class PainterRotationTest : public ::testing::TestWithParam<RotationCase> {};

// At quarter turns about the centre of a 2 x 2 square, pixel centres land on texel centres, so
// each pixel shows one texel unmixed.
TEST_P(PainterRotationTest, CheckerTurnsAboutItsCentre) {
  engine::Framebuffer fb(2, 2, kBlack);
  engine::Painter painter(fb);
  painter.DrawQuad(*Checker(), Rotated({0, 0, 2, 2}, GetParam().degrees), kWholeUv);
  EXPECT_TRUE(PixelsMatch(fb, GetParam().picture, kPalette));
}

// At 90 degrees the bottom right green moves to the top right, the top right white to the top
// left, the blue to the bottom left and the red to the bottom right, giving WG over BR. The angle
// also names the case, as in Turn90, so no angle may appear twice.
INSTANTIATE_TEST_SUITE_P(
    QuarterTurns, PainterRotationTest,
    ::testing::Values(RotationCase{0, {"BW", "RG"}}, RotationCase{90, {"WG", "BR"}},
                      RotationCase{180, {"GR", "WB"}}, RotationCase{270, {"RB", "GW"}}),
    [](const auto& info) { return "Turn" + std::to_string(static_cast<int>(info.param.degrees)); });

TEST(PainterTest, BilinearSamplesBetweenTexelCentres) {
  // Two texels stretched over four pixels: the centres fall a quarter and
  // three quarters of the way between texel centres, and clamp at the ends.
  engine::Framebuffer fb(4, 1, kBlue);
  engine::Painter painter(fb);
  engine::TexturePtr texture = MakeTexture(2, 1, {kBlack, kWhite});
  // Pixel x samples at (x + 0.5) / 2 - 0.5 texels: -0.25, 0.25, 0.75 and 1.25. The outer two are
  // clamped to texels 0 and 1; the inner two give 255 x 0.25 = 64 and 255 x 0.75 = 191.
  painter.DrawQuad(*texture, engine::ScreenQuad::FromRect({0, 0, 4, 1}), kWholeUv);
  // The clamped ends take a single texel, so they are held to a tolerance of 0.
  EXPECT_TRUE(ColorNear(fb.GetPixel(0, 0), {0, 0, 0, 255}, 0));
  EXPECT_TRUE(ColorNear(fb.GetPixel(1, 0), {64, 64, 64, 255}));
  EXPECT_TRUE(ColorNear(fb.GetPixel(2, 0), {191, 191, 191, 255}));
  EXPECT_TRUE(ColorNear(fb.GetPixel(3, 0), {255, 255, 255, 255}, 0));
}

TEST(PainterTest, BilinearDoesNotDarkenTowardsTransparentTexels) {
  // Interpolating straight colours would mix the transparent texel's black
  // into the red; premultiplied interpolation only fades the red out.
  engine::Framebuffer fb(4, 1, kWhite);
  engine::Painter painter(fb);
  engine::TexturePtr texture = MakeTexture(2, 1, {kRed, {0, 0, 0, 0}});
  painter.DrawQuad(*texture, engine::ScreenQuad::FromRect({0, 0, 4, 1}), kWholeUv);
  // Pixel 1 is three quarters red: 191 of premultiplied red over a quarter of the white, 64, gives
  // 255 in red and 64 elsewhere. Mixing straight colours would leave red at about 207.
  EXPECT_TRUE(ColorNear(fb.GetPixel(1, 0), {255, 64, 64, 255}));
  EXPECT_TRUE(ColorNear(fb.GetPixel(2, 0), {255, 191, 191, 255}));
}

TEST(PainterTest, UvRectangleSelectsAndClampsToASubPicture) {
  // The right column of a 4 x 1 atlas, stretched: its neighbour must not
  // bleed in at the left edge.
  engine::Framebuffer fb(4, 1, kBlack);
  engine::Painter painter(fb);
  engine::TexturePtr atlas = MakeTexture(4, 1, {kRed, kRed, kGreen, kGreen});
  // The part covers texels 2 and 3. Pixel 0 samples at 1.75 texels, which would take a quarter of
  // its colour from red texel 1 if the sample were not clamped to the part.
  painter.DrawQuad(*atlas, engine::ScreenQuad::FromRect({0, 0, 4, 1}), {0.5f, 0, 0.5f, 1});
  EXPECT_TRUE(PixelsMatch(fb, {"GGGG"}, kPalette));
}

TEST(PainterTest, NestedClipsIntersect) {
  engine::Framebuffer fb(5, 5, kBlack);
  engine::Painter painter(fb);
  painter.PushClip(engine::Rect{0, 0, 4, 4});
  // This clip alone would reach x = 5; inside the first one it ends at 4.
  painter.PushClip(engine::Rect{2, 1, 3, 2});
  // A PixelRect holds two corners, where a Rect holds a corner and a size: x from 2 to 4 and y
  // from 1 to 3.
  EXPECT_EQ(painter.Clip(), (engine::PixelRect{2, 1, 4, 3}));
  painter.FillRect({0, 0, 5, 5}, engine::Color(1, 0, 0, 1));
  painter.PopClip();
  painter.FillRect({0, 4, 5, 1}, engine::Color(0, 1, 0, 1));  // outside the outer clip
  // With the inner clip popped the outer one holds again, so the column stops below the top row.
  painter.FillRect({0, 0, 1, 5}, engine::Color(0, 0, 1, 1));
  painter.PopClip();
  // The last pop frees the whole framebuffer, and the corner outside both clips can be painted.
  painter.FillRect({4, 4, 1, 1}, engine::Color(1, 1, 1, 1));
  EXPECT_TRUE(PixelsMatch(fb,
                          {
                              "....W",
                              "B....",
                              "B.RR.",
                              "B.RR.",
                              "B....",
                          },
                          kPalette));
  EXPECT_EQ(painter.ClipDepth(), 0u);
}

TEST(PainterTest, QuadsOutsideTheClipTouchNothing) {
  engine::Framebuffer fb(3, 3, kBlack);
  engine::Painter painter(fb);
  // The clip lies beyond the framebuffer, so what is left of it is empty.
  painter.PushClip(engine::Rect{10, 10, 5, 5});
  EXPECT_TRUE(painter.Clip().Empty());
  painter.FillRect({0, 0, 3, 3}, engine::Color(1, 0, 0, 1));
  painter.PopClip();
  // No clip is pushed here; the framebuffer's own bounds make the rectangle invisible.
  EXPECT_FALSE(painter.IsVisible(engine::Rect{-5, -5, 2, 2}));
  painter.DrawQuad(*Checker(), engine::ScreenQuad::FromRect({-5, -5, 2, 2}), kWholeUv);
  // Comparisons with NaN are false, and converting it to an integer is undefined, so a rectangle
  // like this has to be dropped before it becomes pixel bounds.
  painter.FillRect({NAN, 0, 3, 3}, engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(PixelsMatch(fb, {"...", "...", "..."}, kPalette));
}

TEST(PainterTest, QuadsSharingAnEdgeBlendEachPixelOnce) {
  // Two halves of a turned rectangle share a slanted edge; with half alpha
  // any pixel on it blended twice would come out brighter.
  engine::Framebuffer fb(24, 24, kBlack);
  engine::Painter painter(fb);
  engine::ScreenQuad whole = Rotated({4, 4, 16, 16}, 33);
  // Sub takes two corners as fractions of the quad, so both halves have the line at 0.5 as an
  // edge.
  engine::ScreenQuad left = whole.Sub(0, 0, 0.5f, 1);
  engine::ScreenQuad right = whole.Sub(0.5f, 0, 1, 1);
  painter.FillQuad(left, engine::Color(1, 1, 1, 0.5f));
  painter.FillQuad(right, engine::Color(1, 1, 1, 0.5f));
  int covered = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      engine::Color32 c = fb.GetPixel(x, y);
      // Half white over black gives 128, and a second blend would give about 191. A pixel
      // therefore has only two allowed values: untouched or blended once.
      ASSERT_TRUE(c.r == 0 || c.r == 128) << x << "," << y << " = " << int(c.r);
      covered += c.r == 128;
    }
  }
  // The turned square keeps its area of 16 x 16 = 256. The slack is for the outline, where the
  // count of centres inside depends on the angle; a gap along the shared edge would also lower the
  // count.
  EXPECT_NEAR(covered, 256, 12);
}

// The name appears in failure messages and is turned into the test's name, so it must differ from
// case to case.
struct FillCase {
  const char* name;
  engine::ImageFill fill;
  std::vector<std::string> picture;
};

// Shows the case by its name in GoogleTest's output.
void PrintTo(const FillCase& c, std::ostream* out) {
  *out << c.name;
}

class PainterFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(PainterFillTest, ShowsThePartOfTheFill) {
  engine::Framebuffer fb(4, 4, kBlack);
  engine::Painter painter(fb);
  // With a null texture the fill is painted in the plain colour, so the pictures show the shape
  // alone.
  painter.DrawFilled(nullptr, engine::ScreenQuad::FromRect({0, 0, 4, 4}), kWholeUv, GetParam().fill,
                     engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(PixelsMatch(fb, GetParam().picture, kPalette)) << GetParam().name;
}

using enum engine::FillShape;
using enum engine::FillStart;
using enum engine::SweepDirection;

// Each fill lists shape, start, amount and, for the radial ones, direction. A quarter from the
// right is one column of four. Radial 360 turns about the middle, so a clockwise quarter from the
// top covers the top right quadrant and a clockwise half from the bottom covers the left side.
INSTANTIATE_TEST_SUITE_P(
    Fills, PainterFillTest,
    ::testing::Values(
        FillCase{"horizontal half", {kHorizontal, kLeft, 0.5f}, {"RR..", "RR..", "RR..", "RR.."}},
        FillCase{"horizontal from right",
                 {kHorizontal, kRight, 0.25f},
                 {"...R", "...R", "...R", "...R"}},
        FillCase{"vertical from top", {kVertical, kTop, 0.5f}, {"RRRR", "RRRR", "....", "...."}},
        FillCase{"empty", {kHorizontal, kLeft, 0.0f}, {"....", "....", "....", "...."}},
        FillCase{"radial quarter from top clockwise",
                 {kRadial360, kTop, 0.25f, kClockwise},
                 {"..RR", "..RR", "....", "...."}},
        FillCase{"radial quarter from top anticlockwise",
                 {kRadial360, kTop, 0.25f, kCounterClockwise},
                 {"RR..", "RR..", "....", "...."}},
        FillCase{"radial half from bottom clockwise",
                 {kRadial360, kBottom, 0.5f, kClockwise},
                 {"RR..", "RR..", "RR..", "RR.."}},
        FillCase{"radial three quarters",
                 {kRadial360, kTop, 0.75f, kClockwise},
                 {"..RR", "..RR", "RRRR", "RRRR"}},
        FillCase{
            "radial full", {kRadial360, kTop, 1.0f, kClockwise}, {"RRRR", "RRRR", "RRRR", "RRRR"}},
        FillCase{"radial 90 half from bottom left",
                 {kRadial90, kBottomLeft, 0.5f, kClockwise},
                 // The diagonal from the corner; centres exactly on it go to
                 // the side that owns the edge.
                 {"RRR*", "RR*.", "R*..", "*..."}},
        FillCase{"radial 180 half from bottom",
                 {kRadial180, kBottom, 0.5f, kClockwise},
                 {"RR..", "RR..", "RR..", "RR.."}}),
    [](const auto& info) { return TestCaseName(info.param.name); });

TEST(PainterTest, RadialFillCoversItsShareOfTheAreaAndBlendsOnce) {
  engine::Framebuffer fb(64, 64, kBlack);
  engine::Painter painter(fb);
  // Half alpha makes double blending visible: pieces of the sweep that overlapped would leave
  // pixels brighter than 128.
  painter.DrawFilled(nullptr, engine::ScreenQuad::FromRect({0, 0, 64, 64}), kWholeUv,
                     {kRadial360, kTop, 0.6f, kClockwise}, engine::Color(1, 1, 1, 0.5f));
  int covered = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      engine::Color32 c = fb.GetPixel(x, y);
      ASSERT_TRUE(c.r == 0 || c.r == 128) << x << "," << y << " = " << int(c.r);
      covered += c.r == 128;
    }
  }
  // The bounds are half and three quarters of the square, 2048 and 3072. The sweep fills the right
  // half and a triangle of about 32 x 23 / 2 = 372 beside the bottom, near 2420 pixels.
  EXPECT_GT(covered, 64 * 64 / 2);
  EXPECT_LT(covered, 64 * 64 * 3 / 4);
  // Clockwise from the top, 0.6 of a turn ends 36 degrees past the bottom:
  // just left of the bottom is filled, the top-left quadrant is not.
  EXPECT_EQ(fb.GetPixel(28, 5).r, 128);
  // The centre of this pixel is 21.5 left of the middle and 21.5 below it, 45 degrees past the
  // bottom and so beyond the 36 that are filled.
  EXPECT_EQ(fb.GetPixel(10, 10).r, 0);
  EXPECT_EQ(fb.GetPixel(10, 54).r, 0);
}

TEST(PainterTest, TexturedFillKeepsTheTextureInPlace) {
  // The left half of a horizontal fill shows the left half of the picture,
  // not a squeezed whole.
  engine::Framebuffer fb(4, 1, kBlack);
  engine::Painter painter(fb);
  engine::TexturePtr texture = MakeTexture(4, 1, {kRed, kGreen, kBlue, kWhite});
  // Quad and texture part are cut alike, so pixels 0 and 1 still lie on texels 0 and 1. Cutting
  // the quad alone would press two texels into each pixel.
  painter.DrawFilled(texture.get(), engine::ScreenQuad::FromRect({0, 0, 4, 1}), kWholeUv,
                     {kHorizontal, kLeft, 0.5f});
  EXPECT_TRUE(PixelsMatch(fb, {"RG.."}, kPalette));
}

// A 6 x 6 sliced picture: borders of 2 texels, red corners, green edges and
// a blue centre.
engine::TexturePtr SlicedPicture() {
  std::vector<engine::Color32> pixels;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      // The border takes texels 0, 1, 4 and 5. A texel in the border both ways is a corner, in one
      // way an edge, and otherwise the centre.
      bool edgeX = x < 2 || x >= 4;
      bool edgeY = y < 2 || y >= 4;
      pixels.push_back(edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue));
    }
  }
  return MakeTexture(6, 6, pixels);
}

TEST(PainterTest, SlicedKeepsCornersAndStretchesTheRest) {
  engine::Framebuffer fb(12, 10, kBlack);
  engine::Painter painter(fb);
  // The size equals the area on screen, so border texels fall on single pixels. Between them two
  // texels stretch over 8 columns and 6 rows. Column 2 samples at 1.625 and column 3 at 1.875,
  // both mixing texels 1 and 2, while column 4 at 2.125 is pure; hence two open columns. Row 2
  // samples at 1.67 but row 3 exactly at 2, hence one open row.
  painter.DrawSliced(*SlicedPicture(), engine::ScreenQuad::FromRect({0, 0, 12, 10}), {12, 10},
                     kWholeUv, {2, 2, 2, 2});
  // Pixels next to a slice line mix the neighbouring texels; everything
  // else is exact.
  EXPECT_TRUE(PixelsMatch(fb,
                          {
                              "RR**GGGG**RR",
                              "RR**GGGG**RR",
                              "************",
                              "GG**BBBB**GG",
                              "GG**BBBB**GG",
                              "GG**BBBB**GG",
                              "GG**BBBB**GG",
                              "************",
                              "RR**GGGG**RR",
                              "RR**GGGG**RR",
                          },
                          kPalette));
}

TEST(PainterTest, SlicedWithoutCentreAndWithShrunkBorders) {
  engine::Framebuffer fb(12, 10, kBlack);
  engine::Painter painter(fb);
  painter.DrawSliced(*SlicedPicture(), engine::ScreenQuad::FromRect({0, 0, 12, 10}), {12, 10},
                     kWholeUv, {2, 2, 2, 2}, engine::Color::White(), engine::FillCenter::kNo);
  // The background shows in the middle, while the corner checked next is still painted.
  EXPECT_EQ(fb.GetPixel(6, 5), kBlack);
  EXPECT_EQ(fb.GetPixel(0, 0), kRed);

  // A 2 x 2 rectangle cannot hold 2 + 2 borders: each shrinks to 1, so the
  // four corners fill it.
  engine::Framebuffer small(2, 2, kBlack);
  engine::Painter smallPainter(small);
  // The borders ask for 4 where there is room for 2, so each is scaled by a half. Every pixel then
  // samples inside one red corner, and no edge or centre colour may appear.
  smallPainter.DrawSliced(*SlicedPicture(), engine::ScreenQuad::FromRect({0, 0, 2, 2}), {2, 2},
                          kWholeUv, {2, 2, 2, 2});
  EXPECT_TRUE(PixelsMatch(small, {"RR", "RR"}, kPalette));
}

// A card shown small: wherever a slice line falls on a row or column of
// pixel centres, the pieces on either side must still cover it, or the
// background shows through as a one-pixel notch at the card's edges.
TEST(PainterTest, SlicedPiecesMeetWithoutGapsAtSmallScales) {
  // The card is one flat white, so a pixel inside it that is not white must come from the black
  // background and not from mixing texels.
  const engine::TexturePtr card =
      MakeTexture(96, 96, std::vector<engine::Color32>(96 * 96, kWhite));
  // Larger than the borders of 40 + 40 both ways, so there is a middle piece in each direction at
  // every scale.
  const engine::Vector2 local{226, 96};
  int holes = 0;
  std::string first;
  // 41 scales from 0.1 to 0.5, each at four origins. At 0.1 the card is 22.6 x 9.6 pixels with
  // borders of 4, and the slice lines move across the pixel centres as scale and origin change.
  for (int step = 0; step <= 40; ++step) {
    const float scale = 0.1f + 0.01f * static_cast<float>(step);
    for (float origin : {0.0f, 0.3f, 0.5f, 0.7f}) {
      const engine::Rect rect{4 + origin, 2 + origin, local.x * scale, local.y * scale};
      engine::Framebuffer fb(static_cast<int>(rect.XMax()) + 4, static_cast<int>(rect.YMax()) + 4,
                             kBlack);
      engine::Painter painter(fb);
      painter.DrawSliced(*card, engine::ScreenQuad::FromRect(rect), local, kWholeUv,
                         {40, 40, 40, 40});
      for (int y = 0; y < fb.Height(); ++y) {
        for (int x = 0; x < fb.Width(); ++x) {
          const float cx = static_cast<float>(x) + 0.5f;
          const float cy = static_cast<float>(y) + 0.5f;
          // Centres within 0.01 of the card's outer edge are left out, because float rounding may
          // decide those. Centres on the inner slice lines are still checked.
          const bool inside = cx > rect.x + 0.01f && cx < rect.XMax() - 0.01f &&
                              cy > rect.y + 0.01f && cy < rect.YMax() - 0.01f;
          // The counter is last in the condition, so it rises only for a real hole, and only the
          // first hole, when it was still 0, is described.
          if (inside && fb.GetPixel(x, y) != kWhite && holes++ == 0) {
            first = "scale " + std::to_string(scale) + " origin " + std::to_string(origin) +
                    " pixel " + std::to_string(x) + ", " + std::to_string(y);
          }
        }
      }
    }
  }
  EXPECT_EQ(holes, 0) << "first at " << first;
}

TEST(PainterTest, CoverageBitmapBlendsInTheColour) {
  engine::Framebuffer fb(4, 4, kBlack);
  engine::Painter painter(fb);
  // Unlike a texture's pixels, a coverage bitmap is listed from its top row down.
  const std::uint8_t texels[] = {255, 128,  // top row
                                 0, 255};
  // The bitmap's left edge is at x = 1 and its top edge at y = 3, so the first row lands on pixel
  // row 2 and the second on row 1. The value 255 gives the full colour, 128 about half, and 0
  // leaves the pixel alone.
  painter.DrawCoverage({texels, 2, 2, 2}, 1, 3, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(fb.GetPixel(1, 2), kWhite);
  EXPECT_TRUE(ColorNear(fb.GetPixel(2, 2), {128, 128, 128, 255}));
  EXPECT_EQ(fb.GetPixel(1, 1), kBlack);
  EXPECT_EQ(fb.GetPixel(2, 1), kWhite);
  // Row 3 lies above the top edge and stays untouched.
  EXPECT_EQ(fb.GetPixel(0, 3), kBlack);

  // Clipped to the left column of the bitmap.
  engine::Framebuffer clipped(4, 4, kBlack);
  engine::Painter clippedPainter(clipped);
  clippedPainter.PushClip(engine::Rect{0, 0, 2, 4});
  // The clip ends at x = 2, which keeps column 1 of the framebuffer and cuts column 2, where the
  // 128 would have gone.
  clippedPainter.DrawCoverage({texels, 2, 2, 2}, 1, 3, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(clipped.GetPixel(1, 2), kRed);
  EXPECT_EQ(clipped.GetPixel(2, 2), kBlack);
}

TEST(PainterTest, CoverageQuadMatchesTheBlitWhenUnscaled) {
  engine::Framebuffer blit(4, 4, kBlack);
  engine::Framebuffer quad(4, 4, kBlack);
  const std::uint8_t texels[] = {255, 128, 0, 255};
  engine::Painter(blit).DrawCoverage({texels, 2, 2, 2}, 1, 3, engine::Color(1, 1, 1, 1));
  // The rectangle spans x and y from 1 to 3, the same pixels as the blit with its left at 1 and
  // top at 3, one texel to each pixel.
  engine::Painter(quad).DrawCoverageQuad(
      {texels, 2, 2, 2}, engine::ScreenQuad::FromRect({1, 1, 2, 2}), engine::Color(1, 1, 1, 1));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // The two ways compute their colours differently, so they are compared with a tolerance
      // rather than for equality.
      EXPECT_TRUE(ColorNear(quad.GetPixel(x, y), blit.GetPixel(x, y))) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace wardlux::testing
