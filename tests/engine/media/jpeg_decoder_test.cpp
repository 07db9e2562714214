// JPEG decoding of files made with TurboJPEG's own compressor.

#include "engine/media/jpeg_decoder.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <string>

#include "engine/media/picture_decoder.h"

namespace wardlux::testing {
namespace {

// The two colours differ by far more than the tolerance of 6 in red and blue, so a picture turned
// upside down, or with red and blue exchanged, cannot pass ExpectNear.
constexpr engine::Color32 kTopColour{220, 30, 40, 255};
constexpr engine::Color32 kBottomColour{20, 60, 230, 255};

enum class Content { kTwoColours, kNoise };

// A width x height JPEG whose top half is kTopColour and bottom half
// kBottomColour, or noise, whose scan data outweighs the header.
std::vector<std::uint8_t> MakeJpeg(int width, int height, int subsampling = TJSAMP_444,
                                   Content content = Content::kTwoColours) {
  // The cast comes first so that the whole product is computed in std::size_t and not in int.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  // A fixed seed gives the same noise, and so the same JPEG input, on every run.
  std::uint32_t noise = 12345;
  for (int row = 0; row < height; ++row) {
    engine::Color32 colour = row < height / 2 ? kTopColour : kBottomColour;
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = rgb.data() + (static_cast<std::size_t>(row) * width + x) * 3;
      for (int channel = 0; channel < 3; ++channel) {
        // Unsigned arithmetic wraps modulo 2^32, which is well defined. The sample below takes the
        // top byte, because the low bits of such a generator repeat after short periods.
        noise = noise * 1664525u + 1013904223u;
        std::uint8_t value = channel == 0 ? colour.r : (channel == 1 ? colour.g : colour.b);
        p[channel] = content == Content::kNoise ? static_cast<std::uint8_t>(noise >> 24) : value;
      }
    }
  }
  tjhandle handle = tjInitCompress();
  // A null buffer with size 0 makes tjCompress2 allocate the output itself, which is why it has to
  // go back through tjFree.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  int result =
      tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &jpeg, &size, subsampling, 95, 0);
  // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to return
  // one. The error text is read while the handle still exists.
  EXPECT_EQ(result, 0) << tjGetErrorStr2(handle);
  // The bytes are copied out before tjFree releases the buffer they came from.
  std::vector<std::uint8_t> bytes(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  return bytes;
}

// JPEG is lossy, so the colours may drift by up to 6. It stores no alpha, so the decoder has to
// supply exactly 255.
void ExpectNear(engine::Color32 actual, engine::Color32 expected) {
  EXPECT_NEAR(actual.r, expected.r, 6);
  EXPECT_NEAR(actual.g, expected.g, 6);
  EXPECT_NEAR(actual.b, expected.b, 6);
  EXPECT_EQ(actual.a, 255);
}

TEST(JpegDecoderTest, DecodesToOpaqueRgbaBottomRowFirst) {
  for (int subsampling : {TJSAMP_444, TJSAMP_420}) {
    SCOPED_TRACE(subsampling);
    engine::Result<engine::TexturePtr> decoded =
        engine::DecodePicture(MakeJpeg(48, 32, subsampling));
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    const engine::Texture& texture = **decoded;
    ASSERT_EQ(texture.Width(), 48);
    ASSERT_EQ(texture.Height(), 32);
    // Texture rows count from the bottom: y = 2 is row 29 of the 32 in the file, in the lower
    // half, and y = 29 is row 2, in the upper. Both lie well away from the colour border at row
    // 16, where chroma subsampling may mix the halves.
    ExpectNear(texture.GetPixel(5, 2), kBottomColour);
    ExpectNear(texture.GetPixel(40, 29), kTopColour);
  }
}

TEST(JpegDecoderTest, DecodesGreyscale) {
  engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(MakeJpeg(16, 16, TJSAMP_GRAY));
  ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
  engine::Color32 pixel = (*decoded)->GetPixel(3, 3);
  EXPECT_EQ(pixel.r, pixel.g);
  EXPECT_EQ(pixel.g, pixel.b);
  EXPECT_EQ(pixel.a, 255);
}

TEST(JpegDecoderTest, EveryTruncationFails) {
  std::vector<std::uint8_t> jpeg = MakeJpeg(24, 16);
  // Runs from the empty prefix to the file without its last byte. ASSERT stops at the first prefix
  // that decodes, and its message names the length.
  for (std::size_t size = 0; size < jpeg.size(); ++size) {
    engine::Result<engine::TexturePtr> decoded =
        engine::DecodePicture(std::span<const std::uint8_t>(jpeg.data(), size));
    ASSERT_FALSE(decoded.Ok()) << "prefix of " << size << " of " << jpeg.size() << " bytes";
  }
  // Cut inside the scan data.
  std::vector<std::uint8_t> noise = MakeJpeg(64, 64, TJSAMP_444, Content::kNoise);
  engine::Result<engine::TexturePtr> cut =
      engine::DecodePicture(std::span<const std::uint8_t>(noise.data(), noise.size() * 3 / 4));
  ASSERT_FALSE(cut.Ok());
  EXPECT_EQ(cut.ErrorMessage(), "JPEG: truncated data");
}

// Rewrites the frame header's size fields of a baseline JPEG.
std::vector<std::uint8_t> ClaimingSize(std::vector<std::uint8_t> jpeg, std::uint16_t width,
                                       std::uint16_t height) {
  // The search starts after the two-byte start marker, and the bound keeps i + 8 inside the data.
  // After FF C0 come two length bytes and one precision byte, so height is at i + 5 and width at i
  // + 7, high byte first: 60000 is written as EA 60.
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no baseline frame header";
  return jpeg;
}

TEST(JpegDecoderTest, OversizedHeadersAreRefusedBeforeDecoding) {
  std::vector<std::uint8_t> jpeg = MakeJpeg(16, 16);
  // Only the header's claim changes, the scan still holds 16 x 16 pixels. The claimed
  // 3,600,000,000 pixels do not fit a signed 32-bit integer, so the check must count in a wider
  // type to refuse them.
  engine::Result<engine::TexturePtr> huge = engine::DecodePicture(ClaimingSize(jpeg, 60000, 60000));
  ASSERT_FALSE(huge.Ok());
  EXPECT_EQ(huge.ErrorMessage(),
            "JPEG: picture is 60000 x 60000 pixels, over the limit of 16777216");

  // 16 x 16 is 256 pixels: a limit of 255 refuses them and 256 lets them through, so the limit
  // itself is still allowed.
  engine::Result<engine::TexturePtr> small =
      engine::DecodePicture(jpeg, engine::PictureLimits{255});
  ASSERT_FALSE(small.Ok());
  EXPECT_EQ(small.ErrorMessage(), "JPEG: picture is 16 x 16 pixels, over the limit of 255");
  EXPECT_TRUE(engine::DecodePicture(jpeg, engine::PictureLimits{256}).Ok());
}

TEST(JpegDecoderTest, CorruptScanDataFails) {
  std::vector<std::uint8_t> jpeg = MakeJpeg(64, 64, TJSAMP_444, Content::kNoise);
  // The intact file has to decode first, otherwise the failure below would prove nothing about the
  // damage.
  ASSERT_TRUE(engine::DecodePicture(jpeg).Ok());
  // A restart marker in a file without restart intervals: libjpeg warns and
  // fills the rest of the picture with grey, which must not pass as a picture.
  std::size_t middle = jpeg.size() * 3 / 4;
  jpeg[middle] = 0xFF;
  jpeg[middle + 1] = 0xD3;
  engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(jpeg);
  ASSERT_FALSE(decoded.Ok());
  // rfind with position 0 matches only at the start of the string, so this checks the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(decoded.ErrorMessage().rfind("JPEG: ", 0), 0u) << decoded.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing
