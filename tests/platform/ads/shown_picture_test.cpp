// Creatives redrawn at the size they are shown at.

#include "platform/ads/shown_picture.h"

#include <gtest/gtest.h>

namespace wardlux::testing {
namespace {

TEST(ShownPicture, IsRedrawnAtTheShownSizeOnlyWhenItDiffers) {
  engine::TexturePtr picture =
      engine::Texture::Create(2, 2, engine::Color32{200, 40, 40, 255}).Value();
  picture->SetPixel(1, 1, engine::Color32{40, 40, 200, 255});

  engine::TexturePtr shown = platform::PictureAtShownSize(picture, {8, 6});
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Width(), 8);
  EXPECT_EQ(shown->Height(), 6);
  // The corners keep their texels' colours: red at the bottom left, blue at
  // the top right.
  EXPECT_EQ(shown->GetPixel(0, 0), (engine::Color32{200, 40, 40, 255}));
  EXPECT_EQ(shown->GetPixel(7, 5), (engine::Color32{40, 40, 200, 255}));

  EXPECT_EQ(platform::PictureAtShownSize(picture, {2, 2}), picture);
  EXPECT_EQ(platform::PictureAtShownSize(picture, {0, 5}), picture);
  EXPECT_EQ(platform::PictureAtShownSize(nullptr, {4, 4}), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
