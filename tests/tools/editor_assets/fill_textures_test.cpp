// The committed fill textures: 256 x 256, opaque, patterned, and seamless
// under repeat wrapping. The seam check is shown failing on pictures that
// do not tile, so that it is known to be able to fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "tests/tools/editor_assets/editor_assets_expectations.h"
#include "tools/sample_content/value_noise.h"

namespace wardlux::testing {
namespace {

constexpr const char* kTextures[] = {"stripes", "checks", "dots", "camouflage",
                                     "denim",   "plaid",  "waves"};

// The mean difference (over the three colour channels and along the edge)
// between column x and column x + 1, or row y and y + 1, both wrapped.
double ColumnStep(const engine::Texture& t, int x) {
  double sum = 0;
  for (int y = 0; y < t.Height(); ++y) {
    const engine::Color32 a = t.GetPixel(x, y);
    const engine::Color32 b = t.GetPixel(x + 1, y);  // wraps past the right edge
    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
  return sum / (3.0 * t.Height());
}

double RowStep(const engine::Texture& t, int y) {
  double sum = 0;
  for (int x = 0; x < t.Width(); ++x) {
    const engine::Color32 a = t.GetPixel(x, y);
    const engine::Color32 b = t.GetPixel(x, y + 1);
    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }
  return sum / (3.0 * t.Width());
}

// Tiled, the picture continues across its edges as it does inside: the
// step from the last column to the first (and last row to the first) is
// no larger than the largest step between neighbours inside, give or take
// a few levels. A cut through noise, blobs or a gradient makes the step at
// the edge stand out. (A hard-edged pattern whose period does not divide
// the size can pass: its edge is as sharp as its own edges are. The
// generator fixes the periods to divide 256 for that reason.)
::testing::AssertionResult TilesSeamlessly(const engine::Texture& t) {
  constexpr double kTolerance = 3;
  double insideColumns = 0;
  for (int x = 0; x + 1 < t.Width(); ++x)
    insideColumns = std::max(insideColumns, ColumnStep(t, x));
  double insideRows = 0;
  for (int y = 0; y + 1 < t.Height(); ++y)
    insideRows = std::max(insideRows, RowStep(t, y));
  const double acrossColumns = ColumnStep(t, t.Width() - 1);
  const double acrossRows = RowStep(t, t.Height() - 1);
  if (acrossColumns > insideColumns + kTolerance || acrossRows > insideRows + kTolerance) {
    return ::testing::AssertionFailure()
           << "step across the left and right edges " << acrossColumns << " (inside at most "
           << insideColumns << "), across top and bottom " << acrossRows << " (inside at most "
           << insideRows << ")";
  }
  return ::testing::AssertionSuccess();
}

engine::TexturePtr Drawn(int size, engine::Color32 (*at)(int x, int y)) {
  engine::TexturePtr t = engine::Texture::Create(size, size).Value();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      t->SetPixel(x, y, at(x, y));
  }
  return t;
}

TEST(FillTextureSeamCheck, FailsOnPicturesThatDoNotTile) {
  // A gradient jumps from bright back to dark at the edge.
  EXPECT_FALSE(TilesSeamlessly(*Drawn(64, [](int x, int) {
    return engine::Color32{static_cast<std::uint8_t>(x * 4), 0, 0, 255};
  })));
  // Blobs that end at the edge instead of coming round.
  EXPECT_FALSE(TilesSeamlessly(*Drawn(64, [](int x, int y) {
    const int dx = x - 56;
    const int dy = y - 32;
    const bool inside = dx * dx + dy * dy < 400 && x < 64;
    return engine::Color32{static_cast<std::uint8_t>(inside ? 200 : 30), 90, 40, 255};
  })));
  // Noise whose lattice does not come round, as camouflage drawn with
  // plain value noise would be; the same noise made tileable passes.
  EXPECT_FALSE(TilesSeamlessly(*Drawn(256, [](int x, int y) {
    const float n = tools::ValueNoise(static_cast<float>(x), static_cast<float>(y), 40, 7);
    return engine::Color32{static_cast<std::uint8_t>(n < 0.5f ? 40 : 200), 90, 40, 255};
  })));
  EXPECT_TRUE(TilesSeamlessly(*Drawn(256, [](int x, int y) {
    const float n =
        tools::TileableValueNoise(static_cast<float>(x), static_cast<float>(y), 40, 256, 7);
    return engine::Color32{static_cast<std::uint8_t>(n < 0.5f ? 40 : 200), 90, 40, 255};
  })));
  // A pattern whose period divides the size passes.
  EXPECT_TRUE(TilesSeamlessly(*Drawn(64, [](int x, int y) {
    const bool on = ((x / 8) + (y / 16)) % 2 == 0;
    return engine::Color32{static_cast<std::uint8_t>(on ? 220 : 20), 0, 0, 255};
  })));
}

class FillTexture : public ::testing::TestWithParam<const char*> {};

TEST_P(FillTexture, IsAnOpaqueSeamlessPatternOf256Pixels) {
  engine::Result<engine::TexturePtr> loaded =
      LoadCommittedPicture("textures/" + std::string(GetParam()) + ".png");
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  const engine::Texture& texture = **loaded;
  ASSERT_EQ(texture.Width(), 256);
  ASSERT_EQ(texture.Height(), 256);
  EXPECT_EQ(texture.Wrap(), engine::TextureWrap::kRepeat);
  std::set<std::uint32_t> colours;
  for (engine::Color32 pixel : texture.Pixels()) {
    ASSERT_EQ(pixel.a, 255) << "a fill covers the part entirely";
    colours.insert(std::uint32_t{pixel.r} << 16 | std::uint32_t{pixel.g} << 8 | pixel.b);
  }
  EXPECT_GE(colours.size(), 2u) << "a pattern, not a flat colour";
  EXPECT_TRUE(TilesSeamlessly(texture));
}

INSTANTIATE_TEST_SUITE_P(Textures, FillTexture, ::testing::ValuesIn(kTextures),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wardlux::testing
