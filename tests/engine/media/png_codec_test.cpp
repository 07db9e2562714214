// PNG encoding and decoding: round trips through our encoder, every format
// variant libpng can write, and damaged, truncated and oversized files.

#include <gtest/gtest.h>
#include <png.h>

#include <string>

#include "engine/media/picture_decoder.h"
#include "engine/media/png_decoder.h"
#include "engine/media/png_encoder.h"
#include "tests/engine/media/png_fixture.h"

namespace wardlux::testing {
namespace {

// Every pixel distinct, alpha included, so a swapped row, column or channel
// shows.
engine::TexturePtr PatternTexture(int width, int height) {
  // The picture is a pure function of its size, so two calls with the same size give equal
  // textures.
  engine::TexturePtr texture = engine::Texture::Create(width, height).Value();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Each channel wraps modulo 256 in its cast. Pixel (1, 2) becomes {39, 22, 3, 252}.
      texture->SetPixel(x, y,
                        {static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 11),
                         static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x - y)});
    }
  }
  return texture;
}

// A failed encode is recorded with EXPECT, since ASSERT can't be used in a function that returns a
// value. The caller then carries on with an empty vector.
std::vector<std::uint8_t> Encode(const engine::Texture& texture) {
  engine::Result<std::vector<std::uint8_t>> png = engine::EncodePng(texture);
  EXPECT_TRUE(png.Ok()) << png.ErrorMessage();
  return png.Ok() ? *png : std::vector<std::uint8_t>{};
}

// An ASSERT here returns from this helper only, not from the test that called it. The sizes are
// compared first so that the loops read only pixels both textures have, and the first differing
// pixel ends the comparison instead of flooding the log.
void ExpectSamePixels(const engine::Texture& actual, const engine::Texture& expected) {
  ASSERT_EQ(actual.Width(), expected.Width());
  ASSERT_EQ(actual.Height(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      ASSERT_EQ(actual.GetPixel(x, y), expected.GetPixel(x, y)) << "at (" << x << ", " << y << ")";
    }
  }
}

TEST(PngCodecTest, RoundTripKeepsEveryPixel) {
  // The sizes cover a single pixel, odd widths, a picture taller than it is wide, and one with
  // rows of 2340 bytes.
  for (auto [width, height] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{3, 17},
                               std::pair{64, 64}, std::pair{585, 559}}) {
    engine::TexturePtr original = PatternTexture(width, height);
    engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(Encode(*original));
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    // The first star takes the texture pointer out of the result, the second the texture itself.
    // The ASSERT above has to come first, as a failed result holds no texture.
    ExpectSamePixels(**decoded, *original);
  }
}

// Noise over the left `busyColumns` columns, one colour elsewhere: all
// runs at 0 columns (compressed at the level for runs), all noise at the
// full width (the level for busy pictures).
engine::TexturePtr RunsAndNoise(int width, int height, int busyColumns, unsigned seed) {
  engine::TexturePtr texture = engine::Texture::Create(width, height, {30, 60, 90, 0}).Value();
  for (int y = 0; y < height; ++y) {
    // `busyColumns` must not exceed `width`. Columns from there on keep the fill colour given to
    // Create.
    for (int x = 0; x < busyColumns; ++x) {
      // One step of a linear congruential generator per pixel, wrapping modulo 2^32 as unsigned
      // arithmetic does. The four bytes of the new state become the four channels, so the same
      // seed gives the same noise on every run.
      seed = seed * 1664525u + 1013904223u;
      texture->SetPixel(
          x, y,
          {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
           static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed)});
    }
  }
  return texture;
}

// The encoder keeps its buffers and compressors from one picture to the
// next: whatever it encoded before, larger or smaller, busy or flat, its
// file is the one a fresh encoder writes, and holds the picture's pixels.
TEST(PngCodecTest, AKeptEncoderWritesWhatAFreshOneWrites) {
  engine::PngEncoder kept;
  // The order matters: sizes fall from 585 x 559 to 7 x 3, rise, fall to 1 x 1 and rise again,
  // while flat and noisy pictures alternate. Bytes left over from an earlier, larger picture would
  // show in a later, smaller one.
  const engine::TexturePtr pictures[] = {
      RunsAndNoise(585, 559, 0, 1), RunsAndNoise(585, 559, 585, 2), RunsAndNoise(7, 3, 7, 3),
      RunsAndNoise(600, 20, 30, 4), RunsAndNoise(1, 1, 0, 5),       RunsAndNoise(585, 559, 200, 6),
      PatternTexture(64, 64),
  };
  for (const engine::TexturePtr& picture : pictures) {
    engine::Result<std::vector<std::uint8_t>> again = kept.Encode(*picture);
    ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
    // EXPECT rather than ASSERT, so that when the bytes differ the pixels are still checked below,
    // which tells a merely different file from a wrong one.
    EXPECT_EQ(*again, Encode(*picture)) << picture->Width() << " x " << picture->Height();
    engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(*again);
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    ExpectSamePixels(**decoded, *picture);
  }
}

TEST(PngCodecTest, EncoderWritesTheTopRowFirstAsRgba8) {
  // Decoded with libpng's own simplified reader, which knows nothing of our
  // row order.
  engine::TexturePtr texture = engine::Texture::Create(2, 2, {0, 0, 255, 255}).Value();
  // Texture rows count from the bottom, so y = 1 is the upper row of this 2 x 2 picture. The
  // half-transparent red differs from the blue fill in alpha too.
  texture->SetPixel(0, 1, {255, 0, 0, 128});  // top-left
  std::vector<std::uint8_t> png = Encode(*texture);

  png_image image{};
  // libpng refuses the struct unless the version is set before the first call. The other fields
  // must start at zero.
  image.version = PNG_IMAGE_VERSION;
  // The reader keeps a pointer into `png`, which must stay alive and unchanged until the read is
  // finished.
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  EXPECT_EQ(image.width, 2u);
  EXPECT_EQ(image.height, 2u);
  // At this point the format describes the file itself. Plain RGBA means 8 bits a channel with
  // alpha; a 16-bit file would carry the linear flag as well.
  EXPECT_EQ(image.format, static_cast<png_uint_32>(PNG_FORMAT_RGBA));
  // From here the format is a request for the output layout. Setting it keeps four bytes a pixel
  // even if the EXPECT above has failed.
  image.format = PNG_FORMAT_RGBA;
  // The size macro reads `image.format`, so it must come after the format is set: 2 x 2 x 4 = 16
  // bytes.
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, top row first. No background is needed because
  // alpha is kept, and no colour map because the output isn't indexed.
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
  EXPECT_EQ(std::vector<std::uint8_t>(rgba.begin(), rgba.begin() + 4),
            (std::vector<std::uint8_t>{255, 0, 0, 128}));
  // The second file row starts at byte 2 x 4 = 8. Its first pixel is texture pixel (0, 0), which
  // still has the fill colour.
  EXPECT_EQ(std::vector<std::uint8_t>(rgba.begin() + 8, rgba.begin() + 12),
            (std::vector<std::uint8_t>{0, 0, 255, 255}));
}

struct VariantCase {
  std::string name;
  PngFixture fixture;
  // Expected RGBA of each pixel, top row first as written.
  std::vector<engine::Color32> expected;
};

// Sets only what every variant needs; palette, alphas, transparent colour and interlacing keep
// their defaults until the caller changes them. `samples` must hold width x height x channels
// values, or WritePngWithLibpng throws.
PngFixture Fixture(int width, int height, int colorType, int bitDepth,
                   std::vector<std::uint16_t> samples) {
  PngFixture fixture;
  fixture.width = width;
  fixture.height = height;
  fixture.colorType = colorType;
  fixture.bitDepth = bitDepth;
  fixture.samples = std::move(samples);
  return fixture;
}

std::vector<VariantCase> VariantCases() {
  std::vector<VariantCase> cases;

  PngFixture palette8 = Fixture(2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3});
  palette8.palette = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  // Three alphas for four palette entries: PNG lets the list stop early, and entries beyond it are
  // opaque. Hence the fourth pixel is expected with alpha 255.
  palette8.paletteAlpha = {255, 128, 0};
  cases.push_back({"palette 8-bit with alpha",
                   palette8,
                   {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {255, 255, 255, 255}}});

  // Three 2-bit indices share one byte: 2, 0, 1 pack to binary 10000100, the last two bits being
  // padding. This checks unpacking as well as the palette lookup.
  PngFixture palette2 = Fixture(3, 1, PNG_COLOR_TYPE_PALETTE, 2, {2, 0, 1});
  palette2.palette = {10, 20, 30, 40, 50, 60, 70, 80, 90};
  cases.push_back(
      {"palette 2-bit", palette2, {{70, 80, 90, 255}, {10, 20, 30, 255}, {40, 50, 60, 255}}});

  cases.push_back(
      {"grey 1-bit",
       Fixture(4, 1, PNG_COLOR_TYPE_GRAY, 1, {1, 0, 1, 1}),
       {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}});

  PngFixture greyKey = Fixture(2, 1, PNG_COLOR_TYPE_GRAY, 8, {77, 200});
  // A pixel equal to this value gets alpha 0 but keeps its grey, so the expected pixel is {200,
  // 200, 200, 0} and not black.
  greyKey.transparentColor = {200};
  cases.push_back(
      {"grey 8-bit with a transparent value", greyKey, {{77, 77, 77, 255}, {200, 200, 200, 0}}});

  // 0x8080 becomes 128 whether a decoder keeps the high byte or scales by 255 / 65535, so the case
  // doesn't depend on the rounding.
  cases.push_back({"grey 16-bit",
                   Fixture(3, 1, PNG_COLOR_TYPE_GRAY, 16, {0x0000, 0x8080, 0xFFFF}),
                   {{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}}});

  cases.push_back({"grey and alpha 8-bit",
                   Fixture(1, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {10, 20, 30, 40}),
                   {{10, 10, 10, 20}, {30, 30, 30, 40}}});

  PngFixture rgbKey = Fixture(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6});
  rgbKey.transparentColor = {4, 5, 6};
  cases.push_back({"RGB 8-bit with a transparent colour", rgbKey, {{1, 2, 3, 255}, {4, 5, 6, 0}}});

  PngFixture rgb16Key =
      Fixture(2, 1, PNG_COLOR_TYPE_RGB, 16, {0xFFFF, 0x0000, 0x8080, 0x1000, 0x2000, 0x3000});
  // The key is given at the file's 16 bits. Its pixel comes out as 16, 32, 48, the high bytes of
  // the three samples, with alpha 0.
  rgb16Key.transparentColor = {0x1000, 0x2000, 0x3000};
  cases.push_back(
      {"RGB 16-bit with a transparent colour", rgb16Key, {{255, 0, 128, 255}, {16, 32, 48, 0}}});

  cases.push_back({"RGBA 16-bit",
                   Fixture(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {0xFFFF, 0x8080, 0x0000, 0x8080}),
                   {{255, 128, 0, 128}}});
  return cases;
}

TEST(PngCodecTest, DecodesEveryColourTypeAndDepthToRgba8BottomRowFirst) {
  for (const VariantCase& c : VariantCases()) {
    SCOPED_TRACE(c.name);
    engine::Result<engine::TexturePtr> decoded =
        engine::DecodePicture(WritePngWithLibpng(c.fixture));
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    const engine::Texture& texture = **decoded;
    ASSERT_EQ(texture.Width(), c.fixture.width);
    ASSERT_EQ(texture.Height(), c.fixture.height);
    for (int fileRow = 0; fileRow < c.fixture.height; ++fileRow) {
      for (int x = 0; x < c.fixture.width; ++x) {
        // `expected` runs from the top row down while the texture counts from the bottom: in a
        // picture of height 2, file row 0 is texture row 1.
        EXPECT_EQ(texture.GetPixel(x, c.fixture.height - 1 - fileRow),
                  c.expected[fileRow * c.fixture.width + x])
            << "file row " << fileRow << ", column " << x;
      }
    }
  }
}

// A picture big enough for every Adam7 pass to carry pixels, in two forms.
PngFixture InterlaceFixture(int colorType, bool interlaced) {
  PngFixture fixture = Fixture(13, 11, colorType, 8, {});
  fixture.interlaced = interlaced;
  for (int y = 0; y < fixture.height; ++y) {
    for (int x = 0; x < fixture.width; ++x) {
      if (colorType == PNG_COLOR_TYPE_PALETTE) {
        // The remainder keeps each index within the 16 palette entries added below.
        fixture.samples.push_back(static_cast<std::uint16_t>((x * 3 + y) % 16));
      } else {
        // This branch writes four samples a pixel, so of the non-palette types only RGBA fits it.
        // Pixel (1, 0) gets 19, 69, 119, 169.
        for (int channel = 0; channel < 4; ++channel) {
          fixture.samples.push_back(
              static_cast<std::uint16_t>((x * 19 + y * 7 + channel * 50) % 256));
        }
      }
    }
  }
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    for (int i = 0; i < 16; ++i) {
      // Entry 3 is {48, 252, 7}. No two entries are alike, so a pixel with a wrong index shows as
      // a wrong colour.
      fixture.palette.insert(fixture.palette.end(), {static_cast<std::uint8_t>(i * 16),
                                                     static_cast<std::uint8_t>(255 - i), 7});
    }
  }
  return fixture;
}

TEST(PngCodecTest, InterlacedDecodesLikeTheSamePictureNotInterlaced) {
  for (int colorType : {PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_PALETTE}) {
    SCOPED_TRACE(colorType);
    std::vector<std::uint8_t> interlaced = WritePngWithLibpng(InterlaceFixture(colorType, true));
    std::vector<std::uint8_t> plain = WritePngWithLibpng(InterlaceFixture(colorType, false));
    // Proves that the interlace flag reached the file. With two identical files the comparison
    // below would pass without testing anything.
    ASSERT_NE(interlaced, plain);
    engine::Result<engine::TexturePtr> a = engine::DecodePicture(interlaced);
    engine::Result<engine::TexturePtr> b = engine::DecodePicture(plain);
    ASSERT_TRUE(a.Ok()) << a.ErrorMessage();
    ASSERT_TRUE(b.Ok()) << b.ErrorMessage();
    ExpectSamePixels(**a, **b);
  }
}

TEST(PngCodecTest, AWrongCrcFailsInImageAndAncillaryChunks) {
  std::vector<std::uint8_t> good = Encode(*PatternTexture(5, 4));

  std::vector<std::uint8_t> badIdatCrc = good;
  std::size_t idat = FindChunk(badIdatCrc, "IDAT");
  ASSERT_NE(idat, 0u);
  // Only the low two bytes of the big-endian length are read, which is enough here: the rows of a
  // 5 x 4 picture take 4 x 21 = 84 bytes before compression.
  std::uint32_t idatLength = (badIdatCrc[idat + 2] << 8) | badIdatCrc[idat + 3];
  // A chunk is 4 bytes of length, 4 of type, the data, then 4 of CRC, so this is the first CRC
  // byte and the data stays intact.
  badIdatCrc[idat + 8 + idatLength] ^= 0x01;

  // The last byte of the zlib stream's checksum of the rows: any other
  // byte may break the compressed codes before the checksum is reached.
  std::vector<std::uint8_t> badIdatData = good;
  badIdatData[idat + 8 + idatLength - 1] ^= 0x40;

  // A text chunk, which libpng would by default only warn about and drop.
  std::vector<std::uint8_t> text =
      MakeChunk("tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'});
  text.back() ^= 0x01;
  std::vector<std::uint8_t> badTextCrc = good;
  // Inserting at the offset of IDAT puts the text chunk between whole chunks, ahead of the image
  // data, so its CRC is the only thing wrong with the file.
  badTextCrc.insert(badTextCrc.begin() + idat, text.begin(), text.end());

  std::vector<std::uint8_t> badIhdrCrc = good;
  // 8 bytes of signature, 8 of length and type and 13 of header data lead to byte 29, the first of
  // the header's CRC.
  badIhdrCrc[8 + 8 + 13] ^= 0x80;

  // Damaged image data may trip zlib's own checksum before the chunk's CRC.
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string message;
  };
  for (const Case& c : {Case{"IDAT CRC", badIdatCrc, "PNG: IDAT: CRC error"},
                        Case{"IDAT data", badIdatData, "PNG: IDAT: incorrect data check"},
                        Case{"tEXt CRC", badTextCrc, "PNG: tEXt: CRC error"},
                        Case{"IHDR CRC", badIhdrCrc, "PNG: IHDR: CRC error"}}) {
    engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(c.bytes);
    ASSERT_FALSE(decoded.Ok()) << c.name;
    EXPECT_EQ(decoded.ErrorMessage(), c.message) << c.name;
  }
}

TEST(PngCodecTest, EveryTruncationFails) {
  for (int colorType : {PNG_COLOR_TYPE_RGB_ALPHA, PNG_COLOR_TYPE_PALETTE}) {
    std::vector<std::uint8_t> png = WritePngWithLibpng(InterlaceFixture(colorType, true));
    // The whole file must decode, or the failures below would prove nothing about the cuts.
    ASSERT_TRUE(engine::DecodePicture(png).Ok());
    // Runs from the empty input to one byte short of the file, so cuts inside the closing IEND
    // chunk, after all image data, must fail too.
    for (std::size_t size = 0; size < png.size(); ++size) {
      engine::Result<engine::TexturePtr> decoded =
          engine::DecodePicture(std::span<const std::uint8_t>(png.data(), size));
      ASSERT_FALSE(decoded.Ok()) << "prefix of " << size << " of " << png.size() << " bytes";
    }
  }
  std::vector<std::uint8_t> png = Encode(*PatternTexture(4, 4));
  engine::Result<engine::TexturePtr> cut =
      engine::DecodePicture(std::span<const std::uint8_t>(png.data(), png.size() - 1));
  ASSERT_FALSE(cut.Ok());
  EXPECT_EQ(cut.ErrorMessage(), "PNG: truncated data");
}

// A valid file whose header claims the given size; its image data is tiny.
std::vector<std::uint8_t> ClaimingSize(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> png = Encode(*PatternTexture(2, 2));
  // The 13 data bytes of the header start after the signature, length and type, at byte 16.
  // Copying them keeps the bit depth, colour type and the rest as encoded.
  std::vector<std::uint8_t> ihdr(png.begin() + 16, png.begin() + 29);
  for (int i = 0; i < 4; ++i) {
    // Big-endian, highest byte first: a width of 300 is written as 0, 0, 1, 44.
    ihdr[i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    ihdr[4 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  // MakeChunk computes a CRC that matches the new size. With the old one the file would be refused
  // for its CRC and not for what it claims.
  std::vector<std::uint8_t> chunk = MakeChunk("IHDR", ihdr);
  // The new chunk is 25 bytes long like the one it replaces, so the chunks after it stay in place.
  std::copy(chunk.begin(), chunk.end(), png.begin() + 8);
  return png;
}

TEST(PngCodecTest, OversizedHeadersAreRefusedBeforeDecoding) {
  struct Case {
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t maxPixels;
    std::string message;
  };
  for (const Case& c : {
           Case{40000, 40000, engine::PictureLimits::kDefaultMaxPixels,
                "PNG: picture is 40000 x 40000 pixels, over the limit of 16777216"},
           // Whatever the caller allows, a texture's own ceiling holds.
           Case{0x7FFFFFFF, 0x7FFFFFFF, ~std::uint64_t{0},
                "PNG: picture is 2147483647 x 2147483647 pixels, over the limit of 67108864"},
           Case{5, 4, 16, "PNG: picture is 5 x 4 pixels, over the limit of 16"},
           Case{100000, 1, 1000, "PNG: picture is 100000 x 1 pixels, over the limit of 1000"},
           Case{0, 7, 1000, "PNG: picture is 0 x 7 pixels, an empty size"},
       }) {
    engine::Result<engine::TexturePtr> decoded =
        engine::DecodePicture(ClaimingSize(c.width, c.height), engine::PictureLimits{c.maxPixels});
    ASSERT_FALSE(decoded.Ok());
    // The exact text matters: it shows that the size was the reason for refusal, and which limit
    // applied, rather than the tiny image data running out.
    EXPECT_EQ(decoded.ErrorMessage(), c.message);
  }
  // At the limit is allowed.
  engine::Result<engine::TexturePtr> atLimit =
      engine::DecodePicture(Encode(*PatternTexture(4, 4)), engine::PictureLimits{16});
  // 4 x 4 pixels against a limit of 16: only a picture over the limit is refused.
  EXPECT_TRUE(atLimit.Ok()) << atLimit.ErrorMessage();
}

TEST(PngCodecTest, AHeaderThatClaimsMoreThanTheDataHoldsFails) {
  // 60,000 pixels get past the size limit, so the failure must come from the data. The header asks
  // for 200 x (1 + 300 x 4) = 240,200 bytes of rows, and the stream unpacks to 2 x 9 = 18.
  engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(ClaimingSize(300, 200));
  ASSERT_FALSE(decoded.Ok());
  EXPECT_EQ(decoded.ErrorMessage(), "PNG: Not enough image data");
}

TEST(PngCodecTest, AFileWithoutAFirstIhdrFails) {
  std::vector<std::uint8_t> png = Encode(*PatternTexture(2, 2));
  // Byte 12 is the first letter of the first chunk's type, after 8 bytes of signature and 4 of
  // length. The change also invalidates the CRC, which covers the type, so the expected message
  // requires the type to be reported first.
  png[12] = 'X';
  engine::Result<engine::TexturePtr> decoded = engine::DecodePicture(png);
  ASSERT_FALSE(decoded.Ok());
  EXPECT_EQ(decoded.ErrorMessage(), "PNG: the file does not start with an IHDR header");
}

}  // namespace
}  // namespace wardlux::testing
