// The committed overlay pictures (stickers with soft, transparent edges)
// and the colour palette, read the way the editor's scene reads them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/media/color_palette.h"
#include "tests/tools/editor_assets/editor_assets_expectations.h"

namespace wardlux::testing {
namespace {

constexpr const char* kOverlays[] = {"star_badge", "heart", "lightning", "smiley", "wardlux_logo"};

class Overlay : public ::testing::TestWithParam<const char*> {};

// Checks the four corners first, then sorts the pixels by alpha into clear, partial and opaque.
// Each pixel adds to exactly one count, so the three sum to 65536.
TEST_P(Overlay, IsAPictureOnATransparentGroundWithSoftEdges) {
  engine::Result<engine::TexturePtr> loaded =
      LoadCommittedPicture("overlays/" + std::string(GetParam()) + ".png");
  ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
  const engine::Texture& overlay = **loaded;
  ASSERT_EQ(overlay.Width(), 256);
  ASSERT_EQ(overlay.Height(), 256);
  for (int x : {0, 255}) {
    for (int y : {0, 255})
      EXPECT_EQ(overlay.GetPixel(x, y).a, 0) << "corner " << x << ", " << y;
  }
  int clear = 0;
  int partial = 0;
  int opaque = 0;
  for (engine::Color32 pixel : overlay.Pixels()) {
    clear += pixel.a == 0;
    partial += pixel.a > 0 && pixel.a < 255;
    opaque += pixel.a == 255;
  }
  const int all = 256 * 256;
  // Integer division makes these limits 6553 clear and 8192 opaque pixels, and both must be
  // exceeded.
  EXPECT_GT(clear, all / 10);
  EXPECT_GT(opaque, all / 8);
  // Anti-aliased edges at least, all round the picture.
  EXPECT_GT(partial, 400);
}

// The parameter serves as both file name and test name, so a new entry must keep to letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Overlays, Overlay, ::testing::ValuesIn(kOverlays),
                         [](const auto& info) { return std::string(info.param); });

TEST(EditorPalette, NamesDistinctOpaqueColoursAndOneAtAlphaPointThree) {
  auto palette = engine::LoadColorPaletteFile(EditorAssetsDir() / "colors.json");
  ASSERT_TRUE(palette.Ok()) << palette.ErrorMessage();
  EXPECT_GE(palette->size(), 12u);
  std::set<std::string> names;
  std::set<std::uint32_t> colours;
  int translucent = 0;
  for (const engine::PaletteColor& entry : *palette) {
    // The set's insert reports false in second when the value is already there, which is how a
    // repeated name or colour shows.
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
    const engine::Color32 c = engine::Color32::FromColor(entry.color);
    // The key packs red, green and blue but not alpha, so the translucent entry needs its own RGB
    // too: the same red at alpha 1 and 0.3 would count as a repeat.
    EXPECT_TRUE(colours.insert(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b).second)
        << entry.name << " repeats a colour";
    if (entry.color.a < 1) {
      ++translucent;
      EXPECT_NEAR(entry.color.a, 0.3f, 1e-6f) << entry.name;
    }
  }
  // The one the editor must still apply opaque.
  EXPECT_EQ(translucent, 1);
}

}  // namespace
}  // namespace wardlux::testing
