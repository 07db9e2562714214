// Pictures decoded for the size they are shown at: the whole factor they are
// divided by, and the sizes PNG (plain and interlaced) and JPEG files come
// out at, always under twice the shown size, with their content in place.

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/picture_decoder.h"
#include "engine/media/picture_fit.h"
#include "tests/support/libpng_writer.h"

namespace wardlux::testing {
namespace {

struct FactorCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::uint64_t width;
  std::uint64_t height;
  engine::PictureFit fit;
  int factor;
};

// Adds nothing of its own and only hands each FactorCase to the test.
class ReductionFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(ReductionFactorTest, KeepsThePictureUnderTwiceTheShownSize) {
  const FactorCase& c = GetParam();
  const int factor = engine::ReductionFactor(c.width, c.height, c.fit);
  EXPECT_EQ(factor, c.factor);
  // Without a shown size there is nothing to measure the result against, so only the factor itself
  // is checked.
  if (!c.fit.KeepsWholePicture()) {
    // Division rounds up because a partial block at the edge still gives a pixel: 4096 by 27 is
    // 151.7, so 152 pixels.
    const std::uint64_t reducedWidth = (c.width + factor - 1) / factor;
    const std::uint64_t reducedHeight = (c.height + factor - 1) / factor;
    EXPECT_TRUE(factor == 1 || reducedWidth <= 2u * static_cast<std::uint64_t>(c.fit.width));
    EXPECT_TRUE(factor == 1 || reducedHeight <= 2u * static_cast<std::uint64_t>(c.fit.height));
  }
}

// For 4096 shown at 150, 27 is the largest factor that leaves at least 150 pixels: it gives 152,
// and 28 would give 147. A long side can ask for more: 8192 by 27 gives 304, over twice 150, while
// 28 gives 293, so both oblong pictures need 28.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ReductionFactorTest,
    ::testing::Values(FactorCase{"NoShownSizeKeepsTheWholePicture", 4096, 4096, {}, 1},
                      FactorCase{"HugeIconInASmallRow", 4096, 4096, {150, 150}, 27},
                      FactorCase{"ExactlyTwiceIsHalved", 300, 300, {150, 150}, 2},
                      FactorCase{"UnderTwiceIsKept", 299, 299, {150, 150}, 1},
                      FactorCase{"SmallerThanShownIsNeverEnlarged", 100, 100, {150, 150}, 1},
                      FactorCase{"TallPictureInASquare", 4096, 8192, {150, 150}, 28},
                      FactorCase{"WidePictureInASquare", 8192, 1000, {150, 150}, 28},
                      FactorCase{"OnePixelShown", 4096, 4096, {1, 1}, 4096}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr engine::Color32 kLeft{200, 30, 40, 255};
constexpr engine::Color32 kRight{20, 60, 220, 255};

// Left half kLeft, right half kRight, as RGBA rows top row first.
std::vector<std::uint8_t> HalvesRgba(int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The colour depends on the column alone: at a width of 1000, columns 0 to 499 are kLeft and
      // the rest kRight.
      const engine::Color32 c = x < width / 2 ? kLeft : kRight;
      std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  return rgba;
}

std::vector<std::uint8_t> HalvesPng(int width, int height, bool interlaced,
                                    const std::vector<std::uint8_t>& rgba) {
  LibpngImage image;
  image.width = width;
  image.height = height;
  image.colorType = PNG_COLOR_TYPE_RGBA;
  image.interlaced = interlaced;
  // The image gets pointers into rgba and no copy of the rows, so rgba must stay alive and
  // unchanged until WriteWithLibpng returns.
  for (int y = 0; y < height; ++y)
    image.rows.push_back(rgba.data() + static_cast<std::size_t>(y) * width * 4);
  return WriteWithLibpng(image);
}

std::vector<std::uint8_t> HalvesJpeg(int width, int height, const std::vector<std::uint8_t>& rgba) {
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // The input rows are RGBA, but JPEG has no alpha channel, so the 255 found after decoding comes
  // from the decoder. The buffer that TurboJPEG allocates here is copied before it is freed.
  EXPECT_EQ(tjCompress2(handle, rgba.data(), width, 0, height, TJPF_RGBA, &jpeg, &size, TJSAMP_444,
                        95, 0),
            0);
  std::vector<std::uint8_t> bytes(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  return bytes;
}

// A tolerance of 0 demands equality, as for the lossless PNG cases. Alpha must match exactly in
// any case.
void ExpectNear(engine::Color32 actual, engine::Color32 expected, int tolerance) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_EQ(actual.a, expected.a);
}

TEST(PictureFitTest, EachFormatArrivesUnderTwiceTheShownSizeWithItsContentInPlace) {
  constexpr int kWidth = 1000;
  constexpr int kHeight = 640;
  const engine::PictureFit shown{100, 100};
  const std::vector<std::uint8_t> rgba = HalvesRgba(kWidth, kHeight);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int width;
    int height;
    int tolerance;
  };
  // Both PNG cases are divided by 6, as 640 by 100 is 6.4: 1000 by 6 rounds up to 167 and 640 by 6
  // to 107. The JPEG goes from 1000 x 640 to 250 x 160 and then to 125 x 80.
  const Case cases[] = {
      {"PNG", HalvesPng(kWidth, kHeight, false, rgba), 167, 107, 0},
      {"interlaced PNG", HalvesPng(kWidth, kHeight, true, rgba), 167, 107, 0},
      // A quarter by the decoder itself, then halved.
      {"JPEG", HalvesJpeg(kWidth, kHeight, rgba), 125, 80, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(c.bytes, {}, shown);
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    const engine::Texture& texture = **decoded;
    EXPECT_EQ(texture.Width(), c.width);
    EXPECT_EQ(texture.Height(), c.height);
    EXPECT_LE(texture.Width(), 2 * shown.width);
    EXPECT_LE(texture.Height(), 2 * shown.height);
    // The samples sit near opposite edges because the block over the colour border mixes both
    // halves: at factor 6 it covers columns 498 to 503, with the border at 500.
    ExpectNear(texture.GetPixel(2, 2), kLeft, c.tolerance);
    ExpectNear(texture.GetPixel(texture.Width() - 3, texture.Height() - 3), kRight, c.tolerance);

    // The same bytes without a shown size must keep every pixel, so the reduction above came from
    // the fit and not from the file.
    engine::Result<engine::TexturePtr> whole = engine::DecodePicture(c.bytes);
    ASSERT_TRUE(whole.Ok()) << whole.ErrorMessage();
    EXPECT_EQ((*whole)->Width(), kWidth);
    EXPECT_EQ((*whole)->Height(), kHeight);
  }
}

TEST(PictureFitTest, TheSizeLimitStillAppliesToThePictureAsSent) {
  // 64 x 64 is 4096 pixels, one over the limit of 4095. Shown at 8 x 8 the result would have just
  // 64 pixels, so a check made on the reduced size would wrongly let it pass.
  const std::vector<std::uint8_t> rgba = HalvesRgba(64, 64);
  engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(
      HalvesPng(64, 64, false, rgba), engine::PictureLimits{4095}, engine::PictureFit{8, 8});
  ASSERT_FALSE(decoded.Ok());
  EXPECT_NE(decoded.ErrorMessage().find("over the limit"), std::string::npos)
      << decoded.ErrorMessage();
}

TEST(PictureFitTest, AStreamedPictureThatIsCutShortIsStillAnError) {
  const std::vector<std::uint8_t> rgba = HalvesRgba(300, 300);
  std::vector<std::uint8_t> png = HalvesPng(300, 300, false, rgba);
  // The closing IEND chunk takes 12 bytes, so removing 20 also cuts into the chunk before it. The
  // reducing path must report that and not return the rows it has already gathered.
  png.resize(png.size() - 20);
  engine::Result<engine::TexturePtr> decoded =
      engine::DecodePicture(png, {}, engine::PictureFit{50, 50});
  EXPECT_FALSE(decoded.Ok());
}

}  // namespace
}  // namespace wardlux::testing
