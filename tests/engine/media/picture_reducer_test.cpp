// Whole-factor area averaging: blocks aligned with the picture's top-left
// corner, smaller blocks on the right and bottom edges, and colours weighted
// by alpha so transparent pixels do not tint their neighbours.

#include "engine/media/picture_reducer.h"

#include <gtest/gtest.h>

#include <vector>

namespace wardlux::testing {
namespace {

using engine::Color32;

// Rows given top row first, as one reads them; textures keep them bottom
// row first.
std::vector<Color32> BottomUp(const std::vector<std::vector<Color32>>& topDown) {
  std::vector<Color32> pixels;
  for (auto row = topDown.rbegin(); row != topDown.rend(); ++row)
    pixels.insert(pixels.end(), row->begin(), row->end());
  return pixels;
}

TEST(PictureReducerTest, AveragesEachBlockWithTheEdgeBlocksSmaller) {
  const Color32 a{10, 20, 30, 255};
  const Color32 b{30, 40, 50, 255};
  const Color32 c{0, 0, 0, 255};
  const Color32 d{255, 255, 255, 255};
  // Factor 2 over 3 x 3: blocks of 2 x 2, 1 x 2, 2 x 1 and 1 x 1.
  const std::vector<Color32> pixels = BottomUp({
      {a, b, d},
      {b, a, c},
      {c, d, a},
  });
  engine::Result<engine::TexturePtr> reduced = engine::PictureReducer::Reduce(pixels, 3, 3, 2);
  ASSERT_TRUE(reduced.Ok()) << reduced.ErrorMessage();
  const engine::Texture& texture = **reduced;
  ASSERT_EQ(texture.Width(), 2);
  ASSERT_EQ(texture.Height(), 2);
  EXPECT_EQ(texture.GetPixel(0, 1), (Color32{20, 30, 40, 255}));
  EXPECT_EQ(texture.GetPixel(1, 1), (Color32{128, 128, 128, 255}));
  EXPECT_EQ(texture.GetPixel(0, 0), (Color32{128, 128, 128, 255}));
  EXPECT_EQ(texture.GetPixel(1, 0), a);
}

TEST(PictureReducerTest, ColoursAreWeightedByAlpha) {
  const Color32 red{255, 0, 0, 255};
  const Color32 clearGreen{0, 255, 0, 0};
  const Color32 clear{90, 90, 90, 0};
  const std::vector<Color32> pixels = BottomUp({
      {red, clearGreen, clear, clear},
      {clearGreen, clearGreen, clear, clear},
  });
  engine::Result<engine::TexturePtr> reduced = engine::PictureReducer::Reduce(pixels, 4, 2, 2);
  ASSERT_TRUE(reduced.Ok()) << reduced.ErrorMessage();
  const engine::Texture& texture = **reduced;
  ASSERT_EQ(texture.Width(), 2);
  ASSERT_EQ(texture.Height(), 1);
  EXPECT_EQ(texture.GetPixel(0, 0), (Color32{255, 0, 0, 64}));
  EXPECT_EQ(texture.GetPixel(1, 0), (Color32{0, 0, 0, 0}));
}

TEST(PictureReducerTest, APictureThatEndsEarlyIsAnError) {
  engine::PictureReducer reducer(4, 4, 2);
  ASSERT_TRUE(reducer.Allocate());
  const std::vector<std::uint8_t> row(16, 255);
  reducer.AddRow(row.data());
  EXPECT_FALSE(reducer.TakeTexture().Ok());
}

}  // namespace
}  // namespace wardlux::testing
