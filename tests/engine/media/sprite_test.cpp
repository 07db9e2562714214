// Sprites of whole textures and of rectangles inside them.

#include "engine/media/sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wardlux::testing {
namespace {

// Builds sprites over small textures and checks the texture, rectangle, pivot and name they
// report. One test covers a whole texture, one a rectangle inside it, and one the inputs that
// Create must refuse with an error result instead of a sprite.
TEST(SpriteTest, WholeTextureCoversTheTextureWithTheGivenPivot) {
  engine::TexturePtr texture = engine::Texture::Create(150, 100).Value();
  texture->SetName("icon");
  engine::SpritePtr sprite = engine::Sprite::WholeTexture(texture, engine::Vector2(0, 0));
  EXPECT_EQ(sprite->GetTexture(), texture);
  EXPECT_EQ(sprite->GetRect(), engine::Rect(0, 0, 150, 100));
  EXPECT_EQ(sprite->Pivot(), engine::Vector2(0, 0));
  EXPECT_EQ(sprite->Name(), "icon");

  engine::SpritePtr centred = engine::Sprite::WholeTexture(texture, engine::Vector2(0.5f, 0.5f));
  // The pivot is a fraction of the sprite's size: 0.5 of 150 and of 100 gives 75 and 50.
  EXPECT_EQ(centred->PivotInPixels(), engine::Vector2(75, 50));
}

TEST(SpriteTest, CreateAcceptsRectanglesInsideTheTexture) {
  engine::TexturePtr texture = engine::Texture::Create(64, 32).Value();
  engine::Result<engine::SpritePtr> sprite =
      engine::Sprite::Create(texture, engine::Rect(16, 8, 48, 24), engine::Vector2(1, 1), "part");
  ASSERT_TRUE(sprite.Ok()) << sprite.ErrorMessage();
  EXPECT_EQ((*sprite)->GetRect(), engine::Rect(16, 8, 48, 24));
  // The pivot counts from the rectangle's own corner, so (1, 1) gives 48 and 24 and the offset of
  // 16 and 8 stays out. The rectangle ends exactly on the texture's edge, 16 + 48 = 64 and 8 + 24
  // = 32, which is still inside.
  EXPECT_EQ((*sprite)->PivotInPixels(), engine::Vector2(48, 24));
  EXPECT_EQ((*sprite)->Name(), "part");
}

TEST(SpriteTest, CreateRefusesRectanglesOutsideTheTextureAndNoTexture) {
  engine::TexturePtr texture = engine::Texture::Create(64, 32).Value();
  // Two rectangles pass the far edge by one texel: 60 + 5 = 65 of 64, and 30 + 3 = 33 of 32. NAN
  // compares false with everything, so a check that only looks for values out of range would let
  // it through.
  for (engine::Rect rect :
       {engine::Rect(-1, 0, 10, 10), engine::Rect(0, -1, 10, 10), engine::Rect(60, 0, 5, 10),
        engine::Rect(0, 30, 10, 3), engine::Rect(0, 0, -1, 5), engine::Rect(NAN, 0, 1, 1)}) {
    EXPECT_FALSE(engine::Sprite::Create(texture, rect, engine::Vector2(0, 0)).Ok())
        << rect.x << " " << rect.y << " " << rect.width << " " << rect.height;
  }
  engine::Result<engine::SpritePtr> none =
      engine::Sprite::Create(nullptr, engine::Rect(0, 0, 1, 1), engine::Vector2(0, 0), "x");
  ASSERT_FALSE(none.Ok());
  EXPECT_EQ(none.ErrorMessage(), "sprite \"x\" has no texture");
}

}  // namespace
}  // namespace wardlux::testing
