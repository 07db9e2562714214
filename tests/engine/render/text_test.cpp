// Text through FreeType: glyph placement on the baseline, alignment, wrap,
// ellipsis, scripts beyond Latin, missing glyphs and bad UTF-8.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/font_set.h"
#include "engine/render/painter.h"
#include "engine/render/text_drawing.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "tests/support/pixel_map.h"
#include "tests/support/test_fonts.h"

namespace wardlux::testing {
namespace {

// The rows and columns that hold any ink, in screen coordinates.
struct InkBounds {
  // The minima start far above any real coordinate and the maxima below zero, so the first inked
  // pixel replaces all four. With no ink they keep those values, so a test should rule out Empty()
  // before it trusts the bounds.
  int minX = 1 << 30;
  int maxX = -1;
  int minY = 1 << 30;
  int maxY = -1;
  int pixels = 0;
  bool Empty() const { return pixels == 0; }
};

// Only the red channel is read, which is enough for white text on black. A pixel counts above 64
// of 255, so the faintest antialiased edges don't widen the bounds.
InkBounds Ink(const engine::Framebuffer& fb) {
  InkBounds ink;
  for (int y = 0; y < fb.Height(); ++y) {
    for (int x = 0; x < fb.Width(); ++x) {
      if (fb.GetPixel(x, y).r > 64) {
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y);
        ink.maxY = std::max(ink.maxY, y);
        ++ink.pixels;
      }
    }
  }
  return ink;
}

class TextTest : public ::testing::Test {
 protected:
  // Loads the fonts once for the whole suite and hands ownership to the raw static pointer, which
  // TearDownTestSuite deletes. The tests therefore share one set of rendered glyphs, and what one
  // test renders is still there for the next.
  static void SetUpTestSuite() {
    auto loaded = engine::FontSet::LoadFiles(testing::DejaVuSansFiles());
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    fonts_ = std::move(loaded).Value().release();
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }

  engine::FontChain& Regular() { return fonts_->Regular(); }

  // Lays `text` out in a box the size of a fresh framebuffer and draws it
  // in white at the framebuffer's origin.
  InkBounds Draw(std::string_view text, const engine::TextStyle& style, int width, int height) {
    // A new black framebuffer keeps ink of an earlier call out of the result. The layout stays in
    // layout_ after the return for tests that look at lines and glyphs, but the next Draw replaces
    // it, so those checks must come first.
    framebuffer_ = engine::Framebuffer(width, height, kBlack);
    layout_.Layout(Regular(), text, style, {static_cast<float>(width), static_cast<float>(height)});
    engine::Painter painter(framebuffer_);
    engine::DrawText(painter, layout_, {}, engine::Color::White());
    return Ink(framebuffer_);
  }

  static engine::FontSet* fonts_;
  engine::Framebuffer framebuffer_;
  engine::TextLayout layout_;
};

engine::FontSet* TextTest::fonts_ = nullptr;

// The defaults neither wrap nor cut, so a test names just the behaviour it is about. Fields not
// set here, such as lineSpacing, keep the defaults of TextStyle.
engine::TextStyle Style(int size, engine::TextAnchor anchor = engine::TextAnchor::kUpperLeft,
                        engine::LineWrap wrap = engine::LineWrap::kNone,
                        engine::LineOverflow overflow = engine::LineOverflow::kOverflow) {
  engine::TextStyle style;
  style.pixelSize = size;
  style.anchor = anchor;
  style.wrap = wrap;
  style.overflow = overflow;
  return style;
}

TEST_F(TextTest, GlyphSitsOnTheBaselineBelowTheAscent) {
  InkBounds ink = Draw("H", Style(20), 60, 40);
  ASSERT_FALSE(ink.Empty());
  const engine::FontMetrics& m = Regular().Metrics(20);
  // Screen y grows upwards, so the top of the box is at 40 and the baseline lies one ascent below
  // it. Adding 0.5 before the floor rounds to the nearest row: an ascent of 18.6 would give
  // floor(21.9) = 21.
  const int baseline = static_cast<int>(std::floor(40 - m.ascent + 0.5f));
  // The capital's bottom row is the pixel row just above the baseline; its
  // top stays below the ascent line, and it starts at the pen plus a small
  // side bearing.
  EXPECT_EQ(ink.minY, baseline);
  EXPECT_LE(ink.maxY, 40 - 1);
  // With the bottom row on the baseline, this asks for a capital at least 13 rows tall.
  EXPECT_GE(ink.maxY, baseline + 12);
  EXPECT_GE(ink.minX, 1);
  EXPECT_LE(ink.minX, 3);

  InkBounds descender = Draw("p", Style(20), 60, 40);
  // The baseline computed for the H still holds, since size and box are the same. The ink has to
  // reach at least four rows under it.
  EXPECT_LT(descender.minY, baseline - 3) << "a descender reaches below the baseline";
}

TEST_F(TextTest, CentreAndRightAlignment) {
  InkBounds left = Draw("Hi", Style(20, engine::TextAnchor::kUpperLeft), 200, 30);
  InkBounds centre = Draw("Hi", Style(20, engine::TextAnchor::kUpperCenter), 200, 30);
  InkBounds right = Draw("Hi", Style(20, engine::TextAnchor::kUpperRight), 200, 30);
  // Equal spans in all three drawings show that alignment shifts the run without changing its
  // spacing. The tolerances below leave room for side bearings, as the ink does not quite fill the
  // advance widths.
  const int inkWidth = left.maxX - left.minX;
  EXPECT_EQ(centre.maxX - centre.minX, inkWidth);
  EXPECT_NEAR((centre.minX + centre.maxX) / 2.0, 100, 3);
  EXPECT_NEAR(right.maxX, 199, 4);
  EXPECT_GT(right.minX, centre.minX);
  // Vertical alignment moves the same ink down.
  InkBounds lower = Draw("Hi", Style(20, engine::TextAnchor::kLowerLeft), 200, 60);
  InkBounds middle = Draw("Hi", Style(20, engine::TextAnchor::kMiddleLeft), 200, 60);
  InkBounds upper = Draw("Hi", Style(20, engine::TextAnchor::kUpperLeft), 200, 60);
  // Lower on the screen means a smaller y, so the order of the minima runs from the lower anchor
  // to the upper one.
  EXPECT_LT(lower.minY, middle.minY);
  EXPECT_LT(middle.minY, upper.minY);
}

TEST_F(TextTest, WordWrapBreaksAtTheSpace) {
  engine::TextStyle style = Style(16, engine::TextAnchor::kUpperLeft, engine::LineWrap::kWord);
  engine::TextLayout measure;
  const float whole = engine::MeasureText(Regular(), "Hello world", style, INFINITY, measure).x;
  const float hello = engine::MeasureText(Regular(), "Hello", style, INFINITY, measure).x;
  // Halfway between the two widths is too narrow for the full text but wide enough for the first
  // word. If they were 90 and 40, the box would be 65 wide. Measuring with INFINITY keeps the
  // limit itself from wrapping the text.
  const int width = static_cast<int>((whole + hello) / 2);
  InkBounds ink = Draw("Hello world", style, width, 60);
  ASSERT_EQ(layout_.Lines().size(), 2u);
  // The text has 11 characters and the lines hold 5 each: the space at the break belongs to
  // neither line.
  EXPECT_EQ(layout_.Lines()[0].count, 5u);
  EXPECT_EQ(layout_.Lines()[1].count, 5u);
  const float step = Regular().Metrics(16).lineHeight;
  EXPECT_FLOAT_EQ(layout_.Lines()[0].baseline - layout_.Lines()[1].baseline, step);
  EXPECT_LE(ink.maxX, width);
  EXPECT_FALSE(layout_.WasCut());

  // The measure for layout agrees: two lines, no wider than the limit.
  engine::Vector2 wrapped =
      engine::MeasureText(Regular(), "Hello world", style, static_cast<float>(width), measure);
  EXPECT_LE(wrapped.x, width);
  // Two lines take the ascent of the first, one line step between the baselines and the descent of
  // the last, not twice the line height.
  EXPECT_NEAR(wrapped.y, step + Regular().Metrics(16).ascent + Regular().Metrics(16).descent, 0.01);
}

TEST_F(TextTest, LongWordBreaksInsideAndLineSpacingScales) {
  engine::TextStyle style = Style(16, engine::TextAnchor::kUpperLeft, engine::LineWrap::kWord);
  // The word has no space to break at, so word wrap has to split it to respect the 60-pixel box.
  // The spacing factor multiplies the distance between baselines, which is checked on the first
  // two lines.
  style.lineSpacing = 1.5f;
  Draw("Supercalifragilistic", style, 60, 200);
  ASSERT_GE(layout_.Lines().size(), 3u);
  for (const engine::TextLine& line : layout_.Lines())
    EXPECT_LE(line.width, 60.01f);
  EXPECT_FLOAT_EQ(layout_.Lines()[0].baseline - layout_.Lines()[1].baseline,
                  Regular().Metrics(16).lineHeight * 1.5f);
}

TEST_F(TextTest, EllipsisEndsATooWideLine) {
  // Index 0 is the font's missing-glyph slot, so the check below makes sure the font has a real
  // ellipsis. Comparing pointers later works because the chain returns the same Glyph object for
  // the same size and code point.
  const engine::Glyph* mark = Regular().GetGlyph(16, 0x2026).glyph;
  ASSERT_NE(mark->index, 0u);
  Draw("A rather long catalog entry name",
       Style(16, engine::TextAnchor::kUpperLeft, engine::LineWrap::kNone,
             engine::LineOverflow::kEllipsis),
       100, 30);
  ASSERT_EQ(layout_.Lines().size(), 1u);
  EXPECT_TRUE(layout_.WasCut());
  // The width includes the ellipsis, so enough letters have to go to make room for it. The extra
  // 0.01 absorbs float rounding.
  EXPECT_LE(layout_.ContentSize().x, 100.01f);
  ASSERT_FALSE(layout_.Glyphs().empty());
  EXPECT_EQ(layout_.Glyphs().back().glyph, mark);

  // The same text without the ellipsis runs past the box.
  Draw("A rather long catalog entry name", Style(16), 100, 30);
  EXPECT_GT(layout_.ContentSize().x, 100);
  EXPECT_FALSE(layout_.WasCut());
}

TEST_F(TextTest, EllipsisEndsTheLastLineThatFits) {
  engine::TextStyle style = Style(16, engine::TextAnchor::kUpperLeft, engine::LineWrap::kWord,
                                  engine::LineOverflow::kEllipsis);
  const engine::FontMetrics& m = Regular().Metrics(16);
  // Room for two lines of a text that needs more.
  const int height = static_cast<int>(m.ascent + m.descent + m.lineHeight) + 1;
  Draw("one two three four five six seven eight", style, 80, height);
  ASSERT_EQ(layout_.Lines().size(), 2u);
  EXPECT_TRUE(layout_.WasCut());
  EXPECT_EQ(layout_.Glyphs().back().glyph, Regular().GetGlyph(16, 0x2026).glyph);

  // Truncation drops the lines without the mark.
  style.overflow = engine::LineOverflow::kTruncate;
  Draw("one two three four five six seven eight", style, 80, height);
  EXPECT_EQ(layout_.Lines().size(), 2u);
  EXPECT_NE(layout_.Glyphs().back().glyph, Regular().GetGlyph(16, 0x2026).glyph);
}

TEST_F(TextTest, CyrillicDrawsInk) {
  // This asks about a single letter; the loop over the placed glyphs extends the check to the
  // whole phrase, as index 0 would mark a character the font lacks.
  EXPECT_TRUE(Regular().HasGlyph(U'П'));
  InkBounds ink = Draw("Привет, мир", Style(18), 160, 30);
  EXPECT_GT(ink.pixels, 60);
  for (const engine::PlacedGlyph& placed : layout_.Glyphs())
    EXPECT_NE(placed.glyph->index, 0u);
  // Draw always lays out with Regular(), so this phrase uses the regular face as well.
  InkBounds bold = Draw("Нет выбранной части", Style(18), 220, 30);
  EXPECT_GT(bold.pixels, 60);
}

TEST_F(TextTest, MissingGlyphsAndBadBytesDoNotStopTheText) {
  // DejaVu Sans has no CJK ideographs and no flamingo.
  EXPECT_FALSE(Regular().HasGlyph(U'\u4E2D'));
  EXPECT_FALSE(Regular().HasGlyph(U'\U0001F9A9'));
  // 0xFF can't occur in UTF-8, and 0xC3 opens a two-byte sequence that the space cuts off. The
  // space also ends the hex escape, which would otherwise take the C as another digit.
  InkBounds ink = Draw("A\u4E2D\U0001F9A9B \xFF\xC3 C", Style(16), 200, 30);
  EXPECT_GT(ink.pixels, 0);
  // A, two missing-glyph boxes, B, two replacement marks (from the font's
  // own glyph or its box) and C.
  EXPECT_GE(layout_.Glyphs().size(), 5u);
  // Position 1 is the ideograph, drawn as the missing-glyph box. The C at the end shows that
  // decoding picks up again after the bad bytes.
  EXPECT_EQ(layout_.Glyphs()[1].glyph->index, 0u);
  EXPECT_EQ(layout_.Glyphs().front().glyph, Regular().GetGlyph(16, U'A').glyph);
  EXPECT_EQ(layout_.Glyphs().back().glyph, Regular().GetGlyph(16, U'C').glyph);
}

TEST_F(TextTest, KerningTightensPairsWhenTheFontHasIt) {
  const engine::ChainGlyph a = Regular().GetGlyph(40, U'A');
  const engine::ChainGlyph v = Regular().GetGlyph(40, U'V');
  const float kerning = Regular().Kerning(40, a, v);
  engine::TextLayout measure;
  const float pair = engine::MeasureText(Regular(), "AV", Style(40), INFINITY, measure).x;
  // The pair is as wide as both advances plus the kerning, which is zero or negative: advances of
  // 27 and 27 with a kerning of -2 would give 52. A font without this pair passes with zero.
  EXPECT_FLOAT_EQ(pair, a.glyph->advance + v.glyph->advance + kerning);
  EXPECT_LE(kerning, 0);
}

TEST_F(TextTest, GlyphsAreRenderedOncePerSize) {
  engine::TextLayout layout;
  layout.Layout(Regular(), "Cache me, Кэш", Style(21), {300, 40});
  // The chain is shared by the suite, so the count depends on which tests ran earlier and only its
  // growth means anything. No other test here uses size 22; one that had already rendered these
  // letters at that size would make the last check fail.
  const std::size_t rendered = Regular().RenderedGlyphCount();
  layout.Layout(Regular(), "Cache me, Кэш", Style(21), {300, 40});
  EXPECT_EQ(Regular().RenderedGlyphCount(), rendered);
  layout.Layout(Regular(), "Cache me", Style(22), {300, 40});
  EXPECT_GT(Regular().RenderedGlyphCount(), rendered);
}

TEST_F(TextTest, TurnedPlacementDrawsTheTextAlongItsAxis) {
  // A quarter turn: the layout's x axis points up the screen.
  engine::Framebuffer fb(40, 120, kBlack);
  engine::TextLayout layout;
  layout.Layout(Regular(), "Wardlux", Style(20), {120, 30});
  engine::Painter painter(fb);
  // The placement gives the origin, the x axis and the y axis, so a layout point (x, y) lands at
  // (40 - y, x). The top left corner (0, 30) of the layout goes to (10, 0), which keeps the
  // 30-high box within columns 10 to 40.
  engine::DrawText(painter, layout, {{40, 0}, {0, 1}, {-1, 0}}, engine::Color::White());
  InkBounds ink = Ink(fb);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GT(ink.maxY - ink.minY, 50) << "the text runs up the screen";
  EXPECT_LT(ink.maxX - ink.minX, 25);
}

TEST(Utf8Test, DecodesAndReplacesBadSequences) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  // Each bad byte yields its own replacement mark, so the three-byte surrogate gives three. In the
  // last case only 0xE2 is replaced, the parenthesis after it survives and the stray 0xA1 gets a
  // mark. The literal with 0xFF is split because the letter a would otherwise join the hex escape.
  const Case cases[] = {
      {"Az", U"Az"},
      {"\xD0\x9F\xD1\x80", U"Пр"},
      {"\xE2\x80\xA6", U"…"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xFF"
       "a",
       U"\uFFFDa"},
      {"\xC3", U"\uFFFD"},                                // cut short at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // DecodeUtf8 moves i past what it consumed, so the loop has no step of its own. It ends only
    // because every call advances, even on a bad byte.
    for (std::size_t i = 0; i < c.bytes.size();)
      decoded += engine::DecodeUtf8(c.bytes, i);
    EXPECT_EQ(decoded, c.expected) << c.bytes;
  }
}

TEST(FontTest, MissingFileIsAnError) {
  auto font = engine::Font::Load("/nonexistent/NoSuchFont.ttf");
  ASSERT_FALSE(font.Ok());
  EXPECT_NE(font.ErrorMessage().find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
  // The other paths stay valid, so the failure shows that one unreadable face fails the whole set
  // and that the message names that file.
  engine::FontPaths paths = testing::DejaVuSansFiles();
  paths.bold = {engine::FontFile("/nonexistent/Bold.ttf")};
  auto set = engine::FontSet::LoadFiles(paths);
  ASSERT_FALSE(set.Ok());
  EXPECT_NE(set.ErrorMessage().find("/nonexistent/Bold.ttf"), std::string::npos);
}

}  // namespace
}  // namespace wardlux::testing
