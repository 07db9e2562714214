// The window's icon: the logo's pink shirt on the app's purple background,
// in a rounded square whose corners are see-through.

#include "scenes/art/ui_art.h"

#include <gtest/gtest.h>

#include <utility>

namespace wardlux::testing {
namespace {

TEST(AppIcon, IsTheShirtOnTheBackgroundInARoundedSquare) {
  const engine::TexturePtr icon = scenes::UiArt::DrawAppIcon(64);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 64);
  EXPECT_EQ(icon->Height(), 64);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 0}, std::pair{0, 63}, std::pair{63, 63}})
    EXPECT_EQ(icon->GetPixel(x, y).a, 0) << x << ", " << y;
  // The shirt's body, pink; beside it, the purple background, opaque.
  const engine::Color32 shirt = icon->GetPixel(32, 24);
  EXPECT_EQ(shirt.a, 255);
  EXPECT_GT(shirt.r, 200);
  EXPECT_GT(shirt.r, shirt.b);
  const engine::Color32 background = icon->GetPixel(4, 32);
  EXPECT_EQ(background.a, 255);
  EXPECT_GT(background.b, background.g);
  EXPECT_LT(background.r, 150);
}

}  // namespace
}  // namespace wardlux::testing
