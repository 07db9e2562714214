// The part shader reads its mask from a bit per texel: it must answer as
// the texel itself does, at every point, folded or clamped, across the
// 64-texel words of a row, and after the mask's pixels change.

#include <gtest/gtest.h>

#include "app/editor/surface_colour.h"

namespace wardlux::testing {
namespace {

// 70 texels wide, so that a row spans two words, with reds around one half
// in a pattern that differs from column to column and row to row.
engine::TexturePtr Mask() {
  engine::TexturePtr mask = engine::Texture::Create(70, 5, {0, 0, 0, 255}).Value();
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 70; ++x) {
      const int red = (x * 37 + y * 11) % 7 == 0 ? 127 : ((x + y) % 3 == 0 ? 128 : (x * y) % 256);
      mask->SetPixel(x, y, {static_cast<std::uint8_t>(red), 255, 255, 255});
    }
  return mask;
}

void ExpectReaderIsTheTexel(const engine::Texture& mask, const char* label) {
  const app::MaskReader reader(&mask);
  int allowed = 0;
  for (int j = 0; j < 60; ++j)
    for (int i = 0; i < 300; ++i) {
      // From a little before the mask to a little past it, and texel
      // edges exactly.
      const engine::Vector2 uv{-0.2f + 1.4f * static_cast<float>(i) / 299.0f,
                               -0.3f + 1.6f * static_cast<float>(j) / 59.0f};
      const bool reads = app::MaskAllows(&mask, uv);
      ASSERT_EQ(reader.Allows(uv), reads) << label << " at (" << uv.x << ", " << uv.y << ")";
      allowed += reads;
    }
  // Neither everywhere nor nowhere, or the comparison shows little.
  EXPECT_GT(allowed, 1000) << label;
  EXPECT_LT(allowed, 60 * 300 - 1000) << label;
}

TEST(MaskReader, AnswersAsTheMasksTexelAtEveryPoint) {
  engine::TexturePtr mask = Mask();
  ExpectReaderIsTheTexel(*mask, "repeated");
  mask->SetWrap(engine::TextureWrap::kClamp);
  ExpectReaderIsTheTexel(*mask, "clamped");
}

TEST(MaskReader, FollowsAChangeOfTheMasksPixels) {
  engine::TexturePtr mask = engine::Texture::Create(70, 2, {0, 0, 0, 255}).Value();
  const engine::Vector2 texel{66.5f / 70, 0.75f};
  EXPECT_FALSE(app::MaskReader(mask.get()).Allows(texel));
  mask->SetPixel(66, 1, {200, 0, 0, 255});
  EXPECT_TRUE(app::MaskReader(mask.get()).Allows(texel));
  mask->MutablePixels()[1 * 70 + 66] = {100, 0, 0, 255};
  EXPECT_FALSE(app::MaskReader(mask.get()).Allows(texel));
  // No mask lets the fill in everywhere.
  EXPECT_TRUE(app::MaskReader(nullptr).Allows(texel));
}

}  // namespace
}  // namespace wardlux::testing
