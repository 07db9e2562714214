// Uniform runs along texture rows, and the texture's pixel version that
// says when they must be worked out again.

#include "engine/media/texel_runs.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/media/texture.h"

namespace wardlux::testing {
namespace {

// Checks the answers to whether a stretch of a texture row is one colour, first on runs built
// straight from pixel arrays and then through a texture. The texture's pixel version has to rise
// on writes and stay put on reads and refused writes, and the runs it hands out have to match its
// pixels after a change.
constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};
constexpr engine::Color32 kClear{0, 0, 0, 0};

TEST(TexelRunsTest, TellsWhichStretchesOfARowAreOneColour) {
  // Row 0: R R B B B R; row 1: one colour; row 2: clear, then red.
  const std::vector<engine::Color32> pixels = {
      kRed,   kRed,   kBlue, kBlue, kBlue, kRed,   //
      kBlue,  kBlue,  kBlue, kBlue, kBlue, kBlue,  //
      kClear, kClear, kRed,  kRed,  kRed,  kRed,
  };
  engine::TexelRuns runs;
  runs.Build(pixels, 6, 3);
  struct Case {
    int y, x0, x1;
    bool uniform;
  };
  // Both ends of a stretch are inclusive. In row 0, texels 2 to 4 are the three blues and pass,
  // while 2 to 5 takes in the red at 5 and fails; a single texel such as 5 to 5 is uniform by
  // itself.
  const Case cases[] = {
      {0, 0, 0, true}, {0, 0, 1, true},  {0, 0, 2, false}, {0, 1, 2, false},
      {0, 2, 4, true}, {0, 2, 5, false}, {0, 5, 5, true},  {1, 0, 5, true},
      {2, 0, 1, true}, {2, 1, 2, false}, {2, 2, 5, true},  {2, 0, 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runs.RowIsUniform(c.y, c.x0, c.x1), c.uniform)
        << "row " << c.y << ", " << c.x0 << " to " << c.x1;
  }
}

TEST(TexelRunsTest, StretchesLongerThanAByteAreWalked) {
  // 600 red texels with one blue at 400.
  std::vector<engine::Color32> pixels(600, kRed);
  pixels[400] = kBlue;
  engine::TexelRuns runs;
  runs.Build(pixels, 600, 1);
  EXPECT_TRUE(runs.RowIsUniform(0, 0, 399));
  EXPECT_TRUE(runs.RowIsUniform(0, 100, 399));
  EXPECT_FALSE(runs.RowIsUniform(0, 0, 400));
  EXPECT_FALSE(runs.RowIsUniform(0, 0, 599));
  // Both end texels, 300 and 401, are red and the blue one lies between them, so comparing the
  // ends alone would give the wrong answer.
  EXPECT_FALSE(runs.RowIsUniform(0, 300, 401));
  EXPECT_TRUE(runs.RowIsUniform(0, 401, 599));
  EXPECT_TRUE(runs.RowIsUniform(0, 400, 400));

  // A run of exactly 255 texels ends where it should, whichever side the
  // walk reads it from.
  std::vector<engine::Color32> edge(300, kRed);
  // Texels 0 to 254 are red, which makes 255 of them, the largest count a byte holds. Blue starts
  // at 255, so a stretch ending there must fail.
  for (int x = 255; x < 300; ++x)
    edge[x] = kBlue;
  runs.Build(edge, 300, 1);
  EXPECT_TRUE(runs.RowIsUniform(0, 0, 254));
  EXPECT_FALSE(runs.RowIsUniform(0, 0, 255));
  EXPECT_TRUE(runs.RowIsUniform(0, 255, 299));
}

TEST(TexelRunsTest, TheTextureVersionGoesUpWithEveryWrite) {
  engine::TexturePtr texture = engine::Texture::Create(4, 2, kRed).Value();
  std::uint64_t version = texture->PixelVersion();
  // Moves the remembered version up on each call, so an answer covers just the writes since the
  // call before.
  auto changed = [&] {
    const bool up = texture->PixelVersion() > version;
    version = texture->PixelVersion();
    return up;
  };
  texture->SetPixel(1, 1, kBlue);
  EXPECT_TRUE(changed());
  texture->SetPixel(4, 0, kBlue);
  EXPECT_FALSE(changed()) << "a write outside the picture changes nothing";
  ASSERT_TRUE(texture->SetPixels(std::vector<engine::Color32>(8, kRed)).Ok());
  EXPECT_TRUE(changed());
  EXPECT_FALSE(texture->SetPixels({kRed}).Ok());
  EXPECT_FALSE(changed()) << "a refused array changes nothing";
  (void)texture->MutablePixels();
  // Asking for the mutable pixels counts as a write by itself: the result is thrown away here and
  // the version still has to rise.
  EXPECT_TRUE(changed());
  texture->MarkPixelsChanged();
  EXPECT_TRUE(changed());
  (void)texture->Pixels();
  (void)texture->GetPixel(0, 0);
  EXPECT_FALSE(changed());
}

TEST(TexelRunsTest, TheTexturesRunsFollowItsPixels) {
  engine::TexturePtr texture = engine::Texture::Create(5, 1, kRed).Value();
  EXPECT_TRUE(texture->RowRuns().RowIsUniform(0, 0, 4));
  texture->SetPixel(2, 0, kBlue);
  EXPECT_FALSE(texture->RowRuns().RowIsUniform(0, 0, 4));
  EXPECT_TRUE(texture->RowRuns().RowIsUniform(0, 3, 4));
  // The row was found not uniform just above, so an answer kept from before this write would be
  // wrong now.
  texture->MutablePixels()[2] = kRed;
  EXPECT_TRUE(texture->RowRuns().RowIsUniform(0, 0, 4));
}

}  // namespace
}  // namespace wardlux::testing
