// Colour glyphs: the scaling of a colour font's fixed-size BGRA picture to
// the line's size (averaged, channels in RGBA order, straight alpha, rows
// bottom first), and emoji of fonts-noto-color-emoji drawn in colour at
// about the height of the text's line, rather than as the missing-glyph
// box.

#include "engine/render/color_glyph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/font_set.h"
#include "engine/render/painter.h"
#include "engine/render/text_drawing.h"
#include "engine/render/text_layout.h"
#include "tests/support/test_fonts.h"

namespace wardlux::testing {
namespace {

constexpr char32_t kCamera = U'\U0001F4F8';  // camera with flash

// A premultiplied BGRA pixel.
std::array<std::uint8_t, 4> Bgra(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  auto pre = [a](std::uint8_t c) { return static_cast<std::uint8_t>(c * a / 255); };
  return {pre(b), pre(g), pre(r), a};
}

TEST(ColorGlyphTest, ScalingAveragesTheCoveredPixelsInRgbaOrderBottomRowFirst) {
  // A 4 x 2 picture, top row first: the left half opaque red over opaque
  // blue, the right half clear over half-transparent green.
  const std::array<std::uint8_t, 4> red = Bgra(255, 0, 0, 255);
  const std::array<std::uint8_t, 4> blue = Bgra(0, 0, 255, 255);
  const std::array<std::uint8_t, 4> clear = {0, 0, 0, 0};
  const std::array<std::uint8_t, 4> green = Bgra(0, 255, 0, 128);
  std::vector<std::uint8_t> bytes;
  for (const auto* pixel : {&red, &red, &clear, &clear, &blue, &blue, &green, &green})
    bytes.insert(bytes.end(), pixel->begin(), pixel->end());

  // At full size the rows come bottom first and the colours straight.
  engine::TexturePtr same = engine::ScaleColorGlyph({bytes.data(), 4, 2, 16}, 4, 2);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->GetPixel(0, 1), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(same->GetPixel(0, 0), (engine::Color32{0, 0, 255, 255}));
  EXPECT_EQ(same->GetPixel(3, 1), (engine::Color32{0, 0, 0, 0}));
  const engine::Color32 halfGreen = same->GetPixel(3, 0);
  EXPECT_EQ(halfGreen.a, 128);
  EXPECT_NEAR(halfGreen.g, 255, 2);

  // Halved: each pixel averages a 2 x 2 block; the clear pixels lower the
  // alpha but lend no colour.
  engine::TexturePtr half = engine::ScaleColorGlyph({bytes.data(), 4, 2, 16}, 2, 1);
  ASSERT_TRUE(half);
  const engine::Color32 left = half->GetPixel(0, 0);
  EXPECT_EQ(left.a, 255);
  EXPECT_NEAR(left.r, 128, 1);
  EXPECT_NEAR(left.b, 128, 1);
  const engine::Color32 right = half->GetPixel(1, 0);
  EXPECT_EQ(right.a, 64);
  EXPECT_NEAR(right.g, 255, 2);
  EXPECT_EQ(right.r, 0);

  // Rows stored bottom first (a negative pitch) read the same.
  std::vector<std::uint8_t> flipped(bytes.begin() + 16, bytes.end());
  flipped.insert(flipped.end(), bytes.begin(), bytes.begin() + 16);
  engine::TexturePtr fromFlipped = engine::ScaleColorGlyph({flipped.data(), 4, 2, -16}, 4, 2);
  ASSERT_TRUE(fromFlipped);
  EXPECT_TRUE(std::ranges::equal(fromFlipped->Pixels(), same->Pixels()));

  EXPECT_FALSE(engine::ScaleColorGlyph({bytes.data(), 4, 2, 16}, 0, 1));
  EXPECT_FALSE(engine::ScaleColorGlyph({nullptr, 4, 2, 16}, 2, 1));
}

class EmojiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kNotoColorEmoji))
      GTEST_SKIP() << kNotoColorEmoji << " is not installed (scripts/setup installs it)";
  }

  // How many pixels of `frame` are clearly coloured (not grey).
  static int Colourful(const engine::Framebuffer& frame) {
    return static_cast<int>(std::ranges::count_if(frame.Pixels(), [](engine::Color32 p) {
      const int high = std::max({p.r, p.g, p.b});
      const int low = std::min({p.r, p.g, p.b});
      return high - low > 60;
    }));
  }
};

TEST_F(EmojiTest, TheEmojiFontGivesColourGlyphsAsTallAsTheLine) {
  auto set = engine::FontSet::LoadFiles({{kDejaVuSans, kNotoColorEmoji}, {kDejaVuSansBold}});
  ASSERT_TRUE(set.Ok()) << set.ErrorMessage();
  engine::FontChain& chain = (*set)->Regular();
  ASSERT_FALSE(chain.Primary().HasGlyph(kCamera));
  EXPECT_TRUE(chain.Faces()[1]->IsColorBitmapFont());
  for (int size : {12, 24, 48, 200}) {
    SCOPED_TRACE(size);
    const engine::ChainGlyph camera = chain.GetGlyph(size, kCamera);
    EXPECT_EQ(camera.face, 1u);
    EXPECT_NE(camera.glyph->index, 0u);
    ASSERT_TRUE(camera.glyph->color);
    EXPECT_TRUE(camera.glyph->coverage.empty());
    EXPECT_EQ(camera.glyph->color->Width(), camera.glyph->width);
    EXPECT_EQ(camera.glyph->color->Height(), camera.glyph->height);
    const float line = chain.Metrics(size).lineHeight;
    EXPECT_GT(camera.glyph->height, 0.85f * line);
    EXPECT_LT(camera.glyph->height, 1.15f * line);
    EXPECT_GT(camera.glyph->advance, 0.85f * line);
    EXPECT_LT(camera.glyph->advance, 1.3f * line);
    // Its top is near the line's ascent, its bottom near the descent.
    EXPECT_NEAR(camera.glyph->top, chain.Metrics(size).ascent, 0.2f * line);
  }
}

TEST_F(EmojiTest, TheCameraIsDrawnInColourWhereTheBoxWouldBeGrey) {
  auto withEmoji = engine::FontSet::LoadFiles({{kDejaVuSans, kNotoColorEmoji}, {kDejaVuSansBold}});
  auto without = engine::FontSet::LoadFiles({{kDejaVuSans}, {kDejaVuSansBold}});
  ASSERT_TRUE(withEmoji.Ok() && without.Ok());
  auto draw = [](engine::FontChain& fonts, float opacity, engine::Vector2 axisX) {
    engine::Framebuffer frame(120, 60, {40, 40, 40, 255});
    engine::TextLayout layout;
    engine::TextStyle style;
    style.pixelSize = 32;
    layout.Layout(fonts, "a \U0001F4F8", style, {120, 60});
    engine::Painter painter(frame);
    engine::TextPlacement placement;
    placement.axisX = axisX;
    engine::DrawText(painter, layout, placement, {1, 1, 1, opacity});
    return frame;
  };
  // The missing-glyph box is drawn in the text's own white.
  EXPECT_EQ(Colourful(draw((*without)->Regular(), 1, {1, 0})), 0);
  const int coloured = Colourful(draw((*withEmoji)->Regular(), 1, {1, 0}));
  EXPECT_GT(coloured, 200);
  // Turned or scaled text draws it in colour too, and the text's opacity
  // fades it.
  EXPECT_GT(Colourful(draw((*withEmoji)->Regular(), 1, {0.9f, 0.1f})), 150);
  EXPECT_EQ(Colourful(draw((*withEmoji)->Regular(), 0, {1, 0})), 0);
  EXPECT_LT(Colourful(draw((*withEmoji)->Regular(), 0.3f, {1, 0})), coloured);
}

TEST_F(EmojiTest, TheSystemFontsServeEmojiInColour) {
  auto set = engine::FontSet::Load();
  ASSERT_TRUE(set.Ok()) << set.ErrorMessage();
  for (engine::FontChain* chain : {&(*set)->Regular(), &(*set)->Bold()}) {
    const engine::ChainGlyph camera = chain->GetGlyph(24, kCamera);
    EXPECT_NE(camera.glyph->index, 0u);
    EXPECT_TRUE(camera.glyph->color);
    EXPECT_EQ(chain->Faces()[camera.face]->FamilyName(), "Noto Color Emoji");
  }
}

}  // namespace
}  // namespace wardlux::testing
