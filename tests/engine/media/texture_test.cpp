// Texture storage order, pixel access and the wrap rules.

#include "engine/media/texture.h"

#include <gtest/gtest.h>

#include <climits>

namespace wardlux::testing {
namespace {

// Pins down how a texture stores, reads and writes its pixels: the bottom row comes first in the
// array, reads outside the picture follow the wrap mode, and writes outside it are dropped.
// Creation and bulk writes have to refuse bad sizes and counts. The wrap tests read a texture
// whose colours spell out their own coordinates, so a wrong fold shows which pixel was fetched
// instead.
constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};

// A 3 x 2 texture whose pixel (x, y) has red = x and green = y.
engine::TexturePtr CoordinateTexture(int width = 3, int height = 2) {
  engine::TexturePtr texture = engine::Texture::Create(width, height).Value();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The coordinates are narrowed to bytes, so they are told apart only up to 255; in a wider
      // texture, column 256 would look like column 0.
      texture->SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
    }
  }
  return texture;
}

TEST(TextureTest, CreateFillsEveryPixelAndDefaultsToRepeat) {
  engine::TexturePtr texture = engine::Texture::Create(4, 3, kRed).Value();
  EXPECT_EQ(texture->Width(), 4);
  EXPECT_EQ(texture->Height(), 3);
  EXPECT_EQ(texture->Wrap(), engine::TextureWrap::kRepeat);
  ASSERT_EQ(texture->Pixels().size(), 12u);
  for (engine::Color32 pixel : texture->Pixels()) {
    EXPECT_EQ(pixel, kRed);
  }
}

TEST(TextureTest, PixelArrayIsBottomRowFirst) {
  engine::TexturePtr texture = engine::Texture::Create(3, 2).Value();
  texture->SetPixel(2, 0, kRed);   // bottom row, right end
  texture->SetPixel(0, 1, kBlue);  // top row, left end
  auto pixels = texture->Pixels();
  // The index is y * width + x: (2, 0) lands at 2, and (0, 1) at 3, the first texel of the second
  // row stored.
  EXPECT_EQ(pixels[0 * 3 + 2], kRed);
  EXPECT_EQ(pixels[1 * 3 + 0], kBlue);
  EXPECT_EQ(texture->GetPixel(2, 0), kRed);
  EXPECT_EQ(texture->GetPixel(0, 1), kBlue);
}

TEST(TextureTest, SetPixelsReplacesInIndexOrderAndChecksTheCount) {
  engine::TexturePtr texture = engine::Texture::Create(2, 2).Value();
  std::vector<engine::Color32> pixels = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}};
  ASSERT_TRUE(texture->SetPixels(pixels).Ok());
  // At width 2, index 1 is (1, 0) and index 2 is (0, 1), so swapped axes would exchange the 2 and
  // the 3.
  EXPECT_EQ(texture->GetPixel(1, 0).r, 2);
  EXPECT_EQ(texture->GetPixel(0, 1).r, 3);

  engine::Status tooFew = texture->SetPixels({{9, 9, 9, 9}});
  ASSERT_FALSE(tooFew.Ok());
  EXPECT_EQ(tooFew.ErrorMessage(), "texture of 2 x 2 pixels given 1 pixels");
  EXPECT_EQ(texture->GetPixel(0, 0).r, 1) << "a refused array must leave the pixels alone";
}

TEST(TextureTest, FromPixelsChecksTheCount) {
  EXPECT_TRUE(engine::Texture::FromPixels(2, 1, {kRed, kBlue}).Ok());
  EXPECT_FALSE(engine::Texture::FromPixels(2, 2, {kRed, kBlue}).Ok());
}

TEST(TextureTest, RefusesEmptyAndAbsurdSizes) {
  struct Case {
    int width;
    int height;
  };
  // INT_MAX by INT_MAX overflows an int product, so the size has to be checked without multiplying
  // in int. The last case is 16384 x 4097 = 67125248 pixels, refused for its area although neither
  // side is extreme by itself.
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{-1, 5}, Case{5, -1}, Case{INT_MAX, INT_MAX},
                 Case{1 << 14, (1 << 12) + 1}}) {
    engine::Result<engine::TexturePtr> texture = engine::Texture::Create(c.width, c.height);
    EXPECT_FALSE(texture.Ok()) << c.width << " x " << c.height;
  }
  EXPECT_TRUE(engine::Texture::Create(1, 1).Ok());
}

TEST(TextureTest, RepeatFoldsNegativeAndLargeCoordinates) {
  engine::TexturePtr texture = CoordinateTexture();
  struct Case {
    int x;
    int y;
    int expectedX;
    int expectedY;
  };
  // C++ % keeps the sign of the dividend, so -1 % 3 is -1 and must be brought up to 2. INT_MIN
  // leaves -2 when divided by 3, which becomes 1, and 0 when divided by 2; it also has no positive
  // counterpart in an int, so negating it first would overflow.
  for (Case c : {Case{3, 0, 0, 0}, Case{4, 2, 1, 0}, Case{-1, -1, 2, 1}, Case{-3, -2, 0, 0},
                 Case{-4, -5, 2, 1}, Case{3000001, 2000003, 1, 1}, Case{INT_MIN, INT_MIN, 1, 0},
                 Case{INT_MAX, INT_MAX, 1, 1}}) {
    engine::Color32 pixel = texture->GetPixel(c.x, c.y);
    EXPECT_EQ(pixel.r, c.expectedX) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(pixel.g, c.expectedY) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(TextureTest, ClampTakesTheNearestEdgePixel) {
  engine::TexturePtr texture = CoordinateTexture();
  texture->SetWrap(engine::TextureWrap::kClamp);
  struct Case {
    int x;
    int y;
    int expectedX;
    int expectedY;
  };
  // The picture spans x from 0 to 2 and y from 0 to 1. (5, 1) therefore reads (2, 1), where
  // repeating would also give x = 2, but (-1, 0) reads x = 0 where repeating would give 2.
  for (Case c : {Case{-1, 0, 0, 0}, Case{5, 1, 2, 1}, Case{1, -7, 1, 0}, Case{1, 9, 1, 1},
                 Case{INT_MIN, INT_MAX, 0, 1}, Case{2, 1, 2, 1}}) {
    engine::Color32 pixel = texture->GetPixel(c.x, c.y);
    EXPECT_EQ(pixel.r, c.expectedX) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(pixel.g, c.expectedY) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(TextureTest, OneByOneTextureGivesItsColourEverywhere) {
  engine::TexturePtr texture = engine::Texture::Create(1, 1, kBlue).Value();
  for (engine::TextureWrap wrap : {engine::TextureWrap::kRepeat, engine::TextureWrap::kClamp}) {
    texture->SetWrap(wrap);
    EXPECT_EQ(texture->GetPixel(0, 0), kBlue);
    EXPECT_EQ(texture->GetPixel(386, 125), kBlue);
    EXPECT_EQ(texture->GetPixel(-20, 7), kBlue);
  }
}

TEST(TextureTest, WritesOutsideThePictureChangeNothing) {
  engine::TexturePtr texture = CoordinateTexture();
  // The pixels are copied before the writes, since comparing the texture with itself afterwards
  // would prove nothing.
  std::vector<engine::Color32> before(texture->Pixels().begin(), texture->Pixels().end());
  // Reads at (3, 0) repeat to (0, 0), but a write there must not. Nor may it go to index 3 of the
  // array, which is pixel (0, 1).
  texture->SetPixel(3, 0, kRed);
  texture->SetPixel(-1, 0, kRed);
  texture->SetPixel(0, 2, kRed);
  texture->SetPixel(0, -1, kRed);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), texture->Pixels().begin()));
}

TEST(TextureTest, FloatColoursMapToBytesAndBack) {
  engine::TexturePtr texture = engine::Texture::Create(2, 1).Value();
  texture->SetPixelColor(0, 0, engine::Color(1.0f, 0.5f, 0.0f, 0.25f));
  // Channels are rounded to the nearest byte: 0.5 * 255 = 127.5 gives 128, and 0.25 * 255 = 63.75
  // gives 64, where cutting off the fraction would give 127 and 63.
  EXPECT_EQ(texture->GetPixel(0, 0), (engine::Color32{255, 128, 0, 64}));
  // 128 and 127 are the two bytes on either side of one half: 128 / 255 is about 0.502 and 127 /
  // 255 about 0.498.
  texture->SetPixel(1, 0, {128, 127, 0, 255});
  engine::Color color = texture->GetPixelColor(1, 0);
  // The bake's mask test: red above 0.5 marks a paintable pixel.
  EXPECT_GT(color.r, 0.5f);
  EXPECT_LT(color.g, 0.5f);
  std::vector<engine::Color> colors = texture->GetPixelColors();
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_EQ(colors[1], color);
}

TEST(TextureTest, KeepsItsName) {
  engine::TexturePtr texture = engine::Texture::Create(1, 1).Value();
  EXPECT_EQ(texture->Name(), "");
  texture->SetName("SolidColor");
  EXPECT_EQ(texture->Name(), "SolidColor");
}

}  // namespace
}  // namespace wardlux::testing
