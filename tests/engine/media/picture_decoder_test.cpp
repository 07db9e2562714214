// Format recognition: the signature picks the decoder, anything else fails
// with a message that says what was wrong.

#include "engine/media/picture_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/media/png_encoder.h"

namespace wardlux::testing {
namespace {

// The last three cases mark where recognition begins: four bytes of the PNG signature are still an
// unknown format, all eight select the PNG decoder, which then reports truncation, and for JPEG
// the three bytes FF D8 FF are enough.
TEST(PictureDecoderTest, EmptyAndUnknownDataFailWithClearMessages) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string message;
  };
  for (const Case& c : {
           Case{{}, "picture data is empty"},
           Case{{'<', 'h', 't', 'm', 'l', '>'},
                "unknown picture format: 6 bytes that are neither PNG nor JPEG"},
           Case{{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
                "unknown picture format: 10 bytes that are neither PNG nor JPEG"},
           Case{{0x89, 'P', 'N', 'G'},
                "unknown picture format: 4 bytes that are neither PNG nor JPEG"},
           Case{{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "PNG: truncated data"},
           Case{{0xFF, 0xD8, 0xFF}, "JPEG: truncated data, no frame header"},
       }) {
    engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(c.bytes);
    ASSERT_FALSE(decoded.Ok());
    EXPECT_EQ(decoded.ErrorMessage(), c.message);
  }
}

TEST(PictureDecoderTest, GarbageAfterASignatureFails) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF};
  for (int i = 0; i < 200; ++i) {
    // The casts wrap the values to a byte. As 7 and 13 are odd, the 200 bytes after each signature
    // all differ from one another.
    png.push_back(static_cast<std::uint8_t>(i * 7 + 3));
    jpeg.push_back(static_cast<std::uint8_t>(i * 13 + 1));
  }
  engine::Result<engine::TexturePtr> notPng = engine::DecodePicture(png);
  ASSERT_FALSE(notPng.Ok());
  // The prefix shows which decoder took the data. What follows it depends on where that decoder
  // gives up, so it is printed on failure but not compared.
  EXPECT_EQ(notPng.ErrorMessage().rfind("PNG: ", 0), 0u) << notPng.ErrorMessage();
  engine::Result<engine::TexturePtr> notJpeg = engine::DecodePicture(jpeg);
  ASSERT_FALSE(notJpeg.Ok());
  EXPECT_EQ(notJpeg.ErrorMessage().rfind("JPEG: ", 0), 0u) << notJpeg.ErrorMessage();
}

TEST(PictureDecoderTest, TrailingBytesAfterAPngAreIgnored) {
  engine::TexturePtr texture = engine::Texture::Create(3, 2, {1, 2, 3, 4}).Value();
  std::vector<std::uint8_t> png = engine::EncodePng(*texture).Value();
  // Four bytes after the file's final chunk, which belong to no chunk of the picture.
  png.insert(png.end(), {0, 0, 0, 0});
  engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(png);
  ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
  // The comparison is exact: PNG is lossless, and even at an alpha of 4 the colours must come back
  // neither premultiplied nor rounded.
  EXPECT_EQ((*decoded)->GetPixel(2, 1), (engine::Color32{1, 2, 3, 4}));
}

}  // namespace
}  // namespace wardlux::testing
