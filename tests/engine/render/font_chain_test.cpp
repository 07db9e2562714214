// Font chains built from explicit faces of fonts-dejavu-core, so that no
// desktop font takes part: a code point the first face lacks comes from the
// next face that has it, the first face's box shows only when none has it,
// kerning applies only inside one face, and each lookup is worked out once
// per size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/font_set.h"
#include "engine/render/painter.h"
#include "engine/render/text_drawing.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "tests/support/pixel_map.h"
#include "tests/support/test_fonts.h"

namespace wardlux::testing {
namespace {

constexpr int kSize = 24;
constexpr char32_t kGrinningFace = U'\U0001F600';  // DejaVu Sans has it, Mono not
constexpr char32_t kIdeograph = U'\u4E2D';         // no DejaVu face has it

// A font set whose regular chain is `faces`, in that order.
std::unique_ptr<engine::FontSet> Chain(std::vector<engine::FontFile> faces) {
  auto loaded = engine::FontSet::LoadFiles(engine::FontPaths{std::move(faces), {kDejaVuSansBold}});
  EXPECT_TRUE(loaded.Ok()) << (loaded.Ok() ? "" : loaded.ErrorMessage());
  return loaded.Ok() ? std::move(loaded).Value() : nullptr;
}

std::string Utf8(char32_t c) {
  auto byte = [](unsigned value) { return static_cast<char>(value); };
  if (c < 0x80)
    return {byte(c)};
  if (c < 0x800)
    return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
  if (c < 0x10000)
    return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
  return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
          byte(0x80 | (c & 0x3F))};
}

// `text` drawn in white on black at the upper left of a 60 x 40 frame.
engine::Framebuffer Drawn(engine::FontChain& fonts, std::string_view text) {
  engine::Framebuffer framebuffer(60, 40, kBlack);
  engine::TextLayout layout;
  engine::TextStyle style;
  style.pixelSize = kSize;
  layout.Layout(fonts, text, style, {60, 40});
  engine::Painter painter(framebuffer);
  engine::DrawText(painter, layout, {}, engine::Color::White());
  return framebuffer;
}

bool SamePixels(const engine::Framebuffer& a, const engine::Framebuffer& b) {
  return std::ranges::equal(a.Pixels(), b.Pixels());
}

bool HasInk(const engine::Framebuffer& framebuffer) {
  return std::ranges::any_of(framebuffer.Pixels(), [](engine::Color32 p) { return p.r > 64; });
}

TEST(FontChainTest, ACodePointTheFirstFaceLacksComesFromTheNextFaceThatHasIt) {
  auto monoThenSans = Chain({kDejaVuSansMono, kDejaVuSans});
  auto mono = Chain({kDejaVuSansMono});
  auto sans = Chain({kDejaVuSans});
  ASSERT_TRUE(monoThenSans && mono && sans);
  engine::FontChain& chain = monoThenSans->Regular();
  ASSERT_FALSE(chain.Primary().HasGlyph(kGrinningFace));

  const engine::ChainGlyph face = chain.GetGlyph(kSize, kGrinningFace);
  EXPECT_EQ(face.face, 1u);
  EXPECT_NE(face.glyph->index, 0u);
  EXPECT_EQ(face.glyph, &chain.Faces()[1]->GetGlyph(kSize, kGrinningFace));
  EXPECT_FLOAT_EQ(face.glyph->advance,
                  sans->Regular().GetGlyph(kSize, kGrinningFace).glyph->advance);
  // What the first face has still comes from it.
  EXPECT_EQ(chain.GetGlyph(kSize, U'A').face, 0u);

  // On screen: the second face's glyph, not the first face's box.
  const engine::Framebuffer drawn = Drawn(chain, Utf8(kGrinningFace));
  EXPECT_TRUE(SamePixels(drawn, Drawn(sans->Regular(), Utf8(kGrinningFace))));
  EXPECT_FALSE(SamePixels(drawn, Drawn(mono->Regular(), Utf8(kGrinningFace))));
}

TEST(FontChainTest, ACodePointNoFaceHasShowsTheFirstFacesBox) {
  auto sansThenMono = Chain({kDejaVuSans, kDejaVuSansMono});
  auto sans = Chain({kDejaVuSans});
  auto mono = Chain({kDejaVuSansMono});
  ASSERT_TRUE(sansThenMono && sans && mono);
  engine::FontChain& chain = sansThenMono->Regular();
  EXPECT_FALSE(chain.HasGlyph(kIdeograph));

  const engine::ChainGlyph box = chain.GetGlyph(kSize, kIdeograph);
  EXPECT_EQ(box.face, 0u);
  EXPECT_EQ(box.glyph->index, 0u);
  EXPECT_EQ(box.glyph, &chain.Primary().GetGlyph(kSize, kIdeograph));

  const engine::Framebuffer drawn = Drawn(chain, Utf8(kIdeograph));
  EXPECT_TRUE(HasInk(drawn));
  EXPECT_TRUE(SamePixels(drawn, Drawn(sans->Regular(), Utf8(kIdeograph))));
  EXPECT_FALSE(SamePixels(drawn, Drawn(mono->Regular(), Utf8(kIdeograph))))
      << "the boxes of the two faces differ, so the check can tell them apart";
}

TEST(FontChainTest, KerningAppliesOnlyBetweenGlyphsOfOneFace) {
  struct Case {
    const char* name;
    std::vector<engine::FontFile> faces;
    char32_t left;
    char32_t right;
    bool kerned;
  };
  // The glyph indices of each mixed pair happen to form a pair in one of
  // the two faces' kerning tables: kerning them would move the second
  // glyph.
  const Case cases[] = {
      {"a first-face glyph before a second-face glyph",
       {kDejaVuSerif, kDejaVuSans},
       U'A',
       U'\u07DF',
       false},
      {"a second-face glyph before a first-face glyph",
       {kDejaVuSerif, kDejaVuSans},
       U'\u14D0',
       U'V',
       false},
      {"two glyphs of the first face", {kDejaVuSerif, kDejaVuSans}, U'A', U'V', true},
      {"two glyphs of the second face", {kDejaVuSansMono, kDejaVuSans}, U'\uEF02', U'\uEF19', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto set = Chain(c.faces);
    ASSERT_TRUE(set);
    engine::FontChain& chain = set->Regular();
    const engine::ChainGlyph left = chain.GetGlyph(kSize, c.left);
    const engine::ChainGlyph right = chain.GetGlyph(kSize, c.right);
    ASSERT_NE(left.glyph->index, 0u);
    ASSERT_NE(right.glyph->index, 0u);
    ASSERT_EQ(left.face == right.face, c.kerned);
    const engine::Font& leftFace = *chain.Faces()[left.face];
    const engine::Font& rightFace = *chain.Faces()[right.face];
    const float ownKerning = leftFace.Kerning(kSize, *left.glyph, *right.glyph);
    ASSERT_TRUE(ownKerning != 0 || rightFace.Kerning(kSize, *left.glyph, *right.glyph) != 0)
        << "the pair's glyph indices kern in one of the faces";

    engine::TextStyle style;
    style.pixelSize = kSize;
    engine::TextLayout layout;
    const float width =
        engine::MeasureText(chain, Utf8(c.left) + Utf8(c.right), style, INFINITY, layout).x;
    const float expected =
        left.glyph->advance + right.glyph->advance + (c.kerned ? ownKerning : 0.0f);
    EXPECT_FLOAT_EQ(width, expected);
    EXPECT_FLOAT_EQ(chain.Kerning(kSize, left, right), c.kerned ? ownKerning : 0.0f);
  }
}

TEST(FontChainTest, EachCodePointIsLookedUpOncePerSize) {
  auto set = Chain({kDejaVuSansMono, kDejaVuSans});
  ASSERT_TRUE(set);
  engine::FontChain& chain = set->Regular();
  // Glyphs from the first face, from the second and from none.
  const std::string text = "Cache me, Кэш " + Utf8(kGrinningFace) + Utf8(kIdeograph);
  std::set<char32_t> distinct;
  for (std::size_t i = 0; i < text.size();)
    distinct.insert(engine::DecodeUtf8(text, i));

  engine::TextStyle style;
  style.pixelSize = 21;
  engine::TextLayout layout;
  layout.Layout(chain, text, style, {400, 40});
  const std::size_t resolved = chain.ResolvedCount();
  const std::size_t rendered = chain.RenderedGlyphCount();
  EXPECT_EQ(resolved, distinct.size());

  layout.Layout(chain, text, style, {400, 40});
  EXPECT_EQ(chain.ResolvedCount(), resolved);
  EXPECT_EQ(chain.RenderedGlyphCount(), rendered);

  // Another size is another set of glyphs.
  style.pixelSize = 22;
  layout.Layout(chain, text, style, {400, 40});
  EXPECT_EQ(chain.ResolvedCount(), 2 * resolved);
  EXPECT_GT(chain.RenderedGlyphCount(), rendered);
}

TEST(FontChainTest, ALineJustBelowTheClipStillShowsAGlyphThatReachesAboveTheAscent) {
  // Ǖ stands taller than the face's ascent; a line is skipped by the reach
  // of its tallest glyph, not by the ascent.
  auto set = Chain({kDejaVuSans});
  ASSERT_TRUE(set);
  engine::TextStyle style;
  style.pixelSize = 40;
  engine::TextLayout layout;
  layout.Layout(set->Regular(), "\u01D5", style, {60, 60});
  ASSERT_EQ(layout.Lines().size(), 1u);
  const engine::FontMetrics& m = layout.Metrics();
  ASSERT_GT(layout.InkAscent(), m.ascent + 2);

  engine::Framebuffer framebuffer(60, 100, kBlack);
  engine::Painter painter(framebuffer);
  const int baseline = static_cast<int>(std::floor(layout.Lines()[0].baseline + 0.5f));
  // Only the rows above the ascent and its pixel of slack.
  const int clipBottom = baseline + static_cast<int>(std::floor(m.ascent)) + 2;
  painter.PushClip(engine::PixelRect{0, clipBottom, 60, 100});
  engine::DrawText(painter, layout, {}, engine::Color::White());
  EXPECT_TRUE(HasInk(framebuffer));
}

}  // namespace
}  // namespace wardlux::testing
