// The masked copy on tiny pictures drawn as letters, and the bake's
// refusal of a mask of another size.

#include "app/editor/shirt_template_bake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/editor/template_bands.h"

namespace wardlux::testing {
namespace {

constexpr engine::Color32 kGround{1, 2, 3, 255};

// Texel (x, y) of the 4 x 4 source is the letter 'a' + 4y + x.
engine::Color32 Letter(char letter) {
  return {static_cast<std::uint8_t>(letter), 0, 0, 255};
}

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
  mask[2 * 8 + 4] = {128, 0, 0, 255};
  mask[2 * 8 + 5] = {127, 255, 255, 255};
  mask[3 * 8 + 3] = {0, 255, 255, 255};
  return mask;
}

// The target top row first, '.' for an untouched pixel.
std::vector<std::string> Picture(const engine::Texture& target) {
  std::vector<std::string> rows;
  for (int y = target.Height() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < target.Width(); ++x) {
      const engine::Color32 pixel = target.GetPixel(x, y);
      row += pixel == kGround ? '.' : static_cast<char>(pixel.r);
    }
    rows.push_back(row);
  }
  return rows;
}

struct CopyCase {
  const char* name;
  engine::TextureWrap wrap;
  engine::Rect rect;
  engine::Vector2 target;
  std::vector<std::string> expected;
};

void PrintTo(const CopyCase& c, std::ostream* out) {
  *out << c.name;
}

class MaskedCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(MaskedCopy, CopiesWhereTheMaskIsAboveOneHalf) {
  const CopyCase& c = GetParam();
  engine::TexturePtr target = engine::Texture::Create(8, 8, kGround).Value();
  const std::vector<engine::Color32> mask = Mask();
  app::CopyMaskedRegion(*target, *Source(c.wrap), mask, 8, c.rect, c.target);
  EXPECT_EQ(Picture(*target), c.expected);
}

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

TEST(ShirtTemplateBake, TheRegionsArePlacedAsTheirTemplateRowsSay) {
  std::span<const app::TemplateRegion> regions = app::TemplateRegions();
  ASSERT_EQ(regions.size(), std::size(kTemplateBands));
  for (std::size_t i = 0; i < regions.size(); ++i) {
    SCOPED_TRACE(i);
    const app::TemplateRegion& region = regions[i];
    const engine::Rect& rect = region.sourceRect;
    EXPECT_EQ(region.part, kTemplateBands[i].part);
    EXPECT_EQ(rect.x, kTemplateBands[i].left);
    EXPECT_EQ(rect.x + rect.width - 1, kTemplateBands[i].right);
    EXPECT_EQ(app::kShirtTemplateHeight - rect.y - rect.height, kTemplateBands[i].topRow);
    EXPECT_EQ(app::kShirtTemplateHeight - 1 - rect.y, kTemplateBands[i].bottomRow);
    EXPECT_EQ(region.targetPosition, (engine::Vector2{rect.x, rect.y}));
  }
}

TEST(ShirtTemplateBake, AMaskOfAnotherSizeIsRefused) {
  engine::TexturePtr shirt = engine::Texture::Create(585, 559, kGround).Value();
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
  EXPECT_EQ((*baked)->GetPixel(300, 400), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(shirt->GetPixel(300, 400), kGround);
  EXPECT_EQ((*baked)->GetPixel(0, 0), kGround);
}

}  // namespace
}  // namespace wardlux::testing
