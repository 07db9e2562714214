// Sprites of whole textures and of rectangles inside them.

#include "engine/media/sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wardlux {
namespace {

TEST(SpriteTest, WholeTextureCoversTheTextureWithTheGivenPivot) {
  TexturePtr texture = Texture::Create(150, 100).Value();
  texture->SetName("icon");
  SpritePtr sprite = Sprite::WholeTexture(texture, Vector2(0, 0));
  EXPECT_EQ(sprite->GetTexture(), texture);
  EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 150, 100));
  EXPECT_EQ(sprite->Pivot(), Vector2(0, 0));
  EXPECT_EQ(sprite->Name(), "icon");

  SpritePtr centred = Sprite::WholeTexture(texture, Vector2(0.5f, 0.5f));
  EXPECT_EQ(centred->PivotInPixels(), Vector2(75, 50));
}

TEST(SpriteTest, CreateAcceptsRectanglesInsideTheTexture) {
  TexturePtr texture = Texture::Create(64, 32).Value();
  Result<SpritePtr> sprite = Sprite::Create(texture, Rect(16, 8, 48, 24), Vector2(1, 1), "part");
  ASSERT_TRUE(sprite.Ok()) << sprite.ErrorMessage();
  EXPECT_EQ((*sprite)->GetRect(), Rect(16, 8, 48, 24));
  EXPECT_EQ((*sprite)->PivotInPixels(), Vector2(48, 24));
  EXPECT_EQ((*sprite)->Name(), "part");
}

TEST(SpriteTest, CreateRefusesRectanglesOutsideTheTextureAndNoTexture) {
  TexturePtr texture = Texture::Create(64, 32).Value();
  for (Rect rect : {Rect(-1, 0, 10, 10), Rect(0, -1, 10, 10), Rect(60, 0, 5, 10),
                    Rect(0, 30, 10, 3), Rect(0, 0, -1, 5), Rect(NAN, 0, 1, 1)}) {
    EXPECT_FALSE(Sprite::Create(texture, rect, Vector2(0, 0)).Ok())
        << rect.x << " " << rect.y << " " << rect.width << " " << rect.height;
  }
  Result<SpritePtr> none = Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2(0, 0), "x");
  ASSERT_FALSE(none.Ok());
  EXPECT_EQ(none.ErrorMessage(), "sprite \"x\" has no texture");
}

}  // namespace
}  // namespace wardlux
