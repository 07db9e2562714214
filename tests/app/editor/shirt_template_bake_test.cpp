// The masked copy on tiny pictures drawn as letters, and the bake's
// refusal of a mask of another size.

#include "app/editor/shirt_template_bake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/editor/template_bands.h"

namespace wardlux::testing {
namespace {

// Its red of 1 can never be mistaken for a letter, since Source writes reds from 'a' (97) to 'p'
// (112).
constexpr engine::Color32 kGround{1, 2, 3, 255};

// Texel (x, y) of the 4 x 4 source is the letter 'a' + 4y + x.
engine::Color32 Letter(char letter) {
  return {static_cast<std::uint8_t>(letter), 0, 0, 255};
}

// The texels run from 'a' at (0, 0) to 'p' at (3, 3), so a letter in a result names the texel it
// came from. The wrap mode decides what a column or row past 3 reads: with repeat column 4 is
// column 0 again, with clamp it is column 3.
engine::TexturePtr Source(engine::TextureWrap wrap) {
  engine::TexturePtr source = engine::Texture::Create(4, 4).Value();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x)
      source->SetPixel(x, y, Letter(static_cast<char>('a' + 4 * y + x)));
  }
  source->SetWrap(wrap);
  return source;
}

// All red but three pixels: one just above 0.5, one just below, one 0.
std::vector<engine::Color32> Mask() {
  std::vector<engine::Color32> mask(64, engine::Color32{255, 0, 0, 255});
  // A pixel's index is y * 8 + x, so these three are (4, 2), (5, 2) and (3, 3). The last two have
  // full green and blue, so a copy that judged the mask by anything but its red would paint them
  // and fail.
  mask[2 * 8 + 4] = {128, 0, 0, 255};
  mask[2 * 8 + 5] = {127, 255, 255, 255};
  mask[3 * 8 + 3] = {0, 255, 255, 255};
  return mask;
}

// The target top row first, '.' for an untouched pixel.
std::vector<std::string> Picture(const engine::Texture& target) {
  std::vector<std::string> rows;
  // Textures count y upwards from the bottom, so the walk starts at the highest row. In an 8-high
  // target the string at index i is row y = 7 - i.
  for (int y = target.Height() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < target.Width(); ++x) {
      const engine::Color32 pixel = target.GetPixel(x, y);
      // All four channels must match the ground for a '.', so a pixel with only its green, blue or
      // alpha altered still shows up as a difference.
      row += pixel == kGround ? '.' : static_cast<char>(pixel.r);
    }
    rows.push_back(row);
  }
  return rows;
}

// One call of the copy: the rectangle read from the source, the corner it is written to, and the
// whole 8 x 8 target expected afterwards, top row first.
struct CopyCase {
  const char* name;
  engine::TextureWrap wrap;
  engine::Rect rect;
  engine::Vector2 target;
  std::vector<std::string> expected;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in place
// of its raw bytes.
void PrintTo(const CopyCase& c, std::ostream* out) {
  *out << c.name;
}

class MaskedCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(MaskedCopy, CopiesWhereTheMaskIsAboveOneHalf) {
  const CopyCase& c = GetParam();
  engine::TexturePtr target = engine::Texture::Create(8, 8, kGround).Value();
  const std::vector<engine::Color32> mask = Mask();
  // The mask comes as a flat row of pixels, so its width of 8 must be passed along for the copy to
  // find where each row starts.
  app::CopyMaskedRegion(*target, *Source(c.wrap), mask, 8, c.rect, c.target);
  EXPECT_EQ(Picture(*target), c.expected);
}

// The rectangle's corner is also where reading starts in the source. In Repeat, target (2, 1)
// takes texel (2, 1), which is 'a' + 4 + 2 = 'g', and target (4, 1) wraps to texel (0, 1), 'e'. In
// Clamp, (4, 1) stays at column 3 and gives 'h'. In PastTheEdge, (6, 6) wraps both ways to texel
// (2, 2), 'k'.
INSTANTIATE_TEST_SUITE_P(Cases, MaskedCopy,
                         ::testing::Values(
                             // Source columns 4 to 6 fold back to 0 to 2; (4, 2) at 128 takes its
                             // texel, (5, 2) at 127 and (3, 3) at 0 keep theirs.
                             CopyCase{"Repeat",
                                      engine::TextureWrap::kRepeat,
                                      {2, 1, 5, 3},
                                      {2, 1},
                                      {"........", "........", "........", "........", "..o.mno.",
                                       "..kli.k.", "..ghefg.", "........"}},
                             CopyCase{"Clamp",
                                      engine::TextureWrap::kClamp,
                                      {2, 1, 5, 3},
                                      {2, 1},
                                      {"........", "........", "........", "........", "..o.ppp.",
                                       "..kll.l.", "..ghhhh.", "........"}},
                             // Past the mask's right edge nothing is painted: the row does not
                             // run on into the next one.
                             CopyCase{"PastTheEdge",
                                      engine::TextureWrap::kRepeat,
                                      {6, 6, 4, 4},
                                      {6, 6},
                                      {"......op", "......kl", "........", "........", "........",
                                       "........", "........", "........"}},
                             // Fractions are cut off: the rectangle is whole pixels from 2, 1.
                             CopyCase{"Truncated",
                                      engine::TextureWrap::kRepeat,
                                      {2.9f, 1.7f, 1.5f, 1.99f},
                                      {2.2f, 1.9f},
                                      {"........", "........", "........", "........", "........",
                                       "........", "..g.....", "........"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bake's rectangles count y from the bottom while the bands count rows from the top, so each
// edge is turned over before comparing. For the first band, rows 75 to 200 in a template 559 high,
// y must be 558 - 200 = 358 and the height 126, as 559 - 358 - 126 = 75.
TEST(ShirtTemplateBake, TheRegionsArePlacedAsTheirTemplateRowsSay) {
  std::span<const app::TemplateRegion> regions = app::TemplateRegions();
  // This has to stop the test on a mismatch, because the loop uses the same index for both tables
  // and a longer region list would read past the end of kTemplateBands.
  ASSERT_EQ(regions.size(), std::size(kTemplateBands));
  for (std::size_t i = 0; i < regions.size(); ++i) {
    SCOPED_TRACE(i);
    const app::TemplateRegion& region = regions[i];
    const engine::Rect& rect = region.sourceRect;
    EXPECT_EQ(region.part, kTemplateBands[i].part);
    EXPECT_EQ(rect.x, kTemplateBands[i].left);
    // The band's right column is inclusive, hence the - 1: columns 166 to 552 are a width of 387.
    EXPECT_EQ(rect.x + rect.width - 1, kTemplateBands[i].right);
    EXPECT_EQ(app::kShirtTemplateHeight - rect.y - rect.height, kTemplateBands[i].topRow);
    EXPECT_EQ(app::kShirtTemplateHeight - 1 - rect.y, kTemplateBands[i].bottomRow);
    // Each region is written to the coordinates it is read from, so a fill lines up with the
    // template pixel for pixel.
    EXPECT_EQ(region.targetPosition, (engine::Vector2{rect.x, rect.y}));
  }
}

TEST(ShirtTemplateBake, AMaskOfAnotherSizeIsRefused) {
  engine::TexturePtr shirt = engine::Texture::Create(585, 559, kGround).Value();
  // One column short is enough to be refused; nothing is scaled or cropped to fit.
  engine::TexturePtr mask = engine::Texture::Create(584, 559).Value();
  engine::TexturePtr fill = engine::Texture::Create(1, 1, {255, 0, 0, 255}).Value();
  engine::Result<engine::TexturePtr> baked =
      app::BakeShirtTemplate(*shirt, *mask, {fill.get(), nullptr, nullptr});
  ASSERT_FALSE(baked.Ok());
  EXPECT_EQ(baked.ErrorMessage(), "the mask is 584 x 559 pixels but the template is 585 x 559");
}

TEST(ShirtTemplateBake, TheTemplateItselfIsNeverChanged) {
  engine::TexturePtr shirt = engine::Texture::Create(585, 559, kGround).Value();
  engine::TexturePtr mask = engine::Texture::Create(585, 559, {255, 0, 0, 255}).Value();
  engine::TexturePtr fill = engine::Texture::Create(1, 1, {255, 0, 0, 255}).Value();
  engine::Result<engine::TexturePtr> baked =
      app::BakeShirtTemplate(*shirt, *mask, {fill.get(), fill.get(), fill.get()});
  ASSERT_TRUE(baked.Ok()) << baked.ErrorMessage();
  // Pixel (300, 400) is row 558 - 400 = 158 from the top, inside the torso band of columns 166 to
  // 552 and rows 75 to 200. Pixel (0, 0) lies in no band, so it keeps the ground colour although
  // the mask is full red there too.
  EXPECT_EQ((*baked)->GetPixel(300, 400), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(shirt->GetPixel(300, 400), kGround);
  EXPECT_EQ((*baked)->GetPixel(0, 0), kGround);
}

// Every pixel of the template different, the mask's red running through
// every value (127 and 128 among them) so its edge falls all over the parts.
engine::TexturePtr PatternPicture(int width, int height, bool mask) {
  engine::TexturePtr picture = engine::Texture::Create(width, height).Value();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The cast keeps the sum modulo 256: at (36, 2) it is 252 + 6 = 258, stored as 2.
      const auto value = static_cast<std::uint8_t>(x * 7 + y * 3);
      picture->SetPixel(x, y,
                        mask ? engine::Color32{value, 255, 0, 255}
                             : engine::Color32{value, static_cast<std::uint8_t>(y), 9, 255});
    }
  }
  return picture;
}

TEST(ShirtTemplateBake, BakingIntoTheTemplateWithTheMasksRedGivesTheCopysPixels) {
  const engine::TexturePtr shirt = PatternPicture(585, 559, false);
  const engine::TexturePtr mask = PatternPicture(585, 559, true);
  const engine::ChannelPicture maskRed = engine::RedChannel(*mask).Value();
  const engine::TexturePtr colour = engine::Texture::Create(1, 1, {200, 10, 10, 255}).Value();
  const engine::TexturePtr repeating = Source(engine::TextureWrap::kRepeat);
  const engine::TexturePtr clamped = Source(engine::TextureWrap::kClamp);
  const engine::TexturePtr large = PatternPicture(600, 600, false);
  struct Case {
    const char* name;
    // The fills are plain pointers, so the textures they point to are held by the locals above
    // until the loop is over. A null fill leaves its part unpainted.
    app::PartFills fills;
  };
  for (const Case& c :
       {Case{"nothing painted", {nullptr, nullptr, nullptr}},
        Case{"a colour on the torso", {colour.get(), nullptr, nullptr}},
        Case{"repeating, clamped, colour", {repeating.get(), clamped.get(), colour.get()}},
        Case{"a fill larger than the template", {nullptr, large.get(), large.get()}}}) {
    SCOPED_TRACE(c.name);
    engine::Result<engine::TexturePtr> copy = app::BakeShirtTemplate(*shirt, *mask, c.fills);
    ASSERT_TRUE(copy.Ok()) << copy.ErrorMessage();
    // Baking in place overwrites its template, so every case needs a fresh one; the shared shirt
    // can serve them all because the copying bake leaves it alone.
    engine::TexturePtr inPlace = PatternPicture(585, 559, false);
    ASSERT_TRUE(app::BakeShirtTemplateInPlace(*inPlace, maskRed, c.fills).Ok());
    // Both ends of both ranges are given, so pictures of different sizes compare unequal instead
    // of being read out of bounds.
    ASSERT_TRUE(std::equal(inPlace->Pixels().begin(), inPlace->Pixels().end(),
                           (*copy)->Pixels().begin(), (*copy)->Pixels().end()));
  }
}

TEST(ShirtTemplateBake, BakingIntoTheTemplateRefusesAMaskOfAnotherSize) {
  engine::TexturePtr shirt = engine::Texture::Create(585, 559, kGround).Value();
  const engine::TexturePtr fill = engine::Texture::Create(1, 1, {255, 0, 0, 255}).Value();
  engine::ChannelPicture mask{585, 558, std::vector<std::uint8_t>(585 * 558, 255)};
  engine::Status baked =
      app::BakeShirtTemplateInPlace(*shirt, mask, {fill.get(), nullptr, nullptr});
  ASSERT_FALSE(baked.Ok());
  EXPECT_EQ(baked.ErrorMessage(), "the mask is 585 x 558 pixels but the template is 585 x 559");
  // This pixel is in the torso, with a fill and a full mask value, so a bake that painted before
  // checking the size would have turned it red.
  EXPECT_EQ(shirt->GetPixel(300, 400), kGround);
}

}  // namespace
}  // namespace wardlux::testing
