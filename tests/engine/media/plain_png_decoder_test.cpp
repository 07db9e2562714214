// The quick reader of plain PNG files against libpng: the same pixels for
// every plain file (every row filter, every plain colour type, the app's own
// assets), and for every other file and every damaged one a refusal that
// leaves the verdict to libpng, never a different picture.

#include "engine/media/plain_png_decoder.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "engine/media/png_decoder.h"
#include "tests/engine/media/png_fixture.h"
#include "tests/support/libpng_writer.h"

namespace wardlux::testing {
namespace {

// 8-bit samples: a slope along and across the rows with noise of a quarter
// of the range on it, so that every filter predicts something, Paeth picks
// each of its three neighbours, and a wrong neighbour shows.
std::vector<std::uint8_t> Samples(int width, int height, int channels) {
  // Samples are stored pixel by pixel with their channels together, top row first. WriteWith
  // relies on this order when it computes where a row starts.
  std::vector<std::uint8_t> samples;
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        noise = noise * 1664525u + 1013904223u;
        // The shift by 26 leaves noise of 0 to 63. At x, y and c of 1 the slope gives 13 + 29 + 71
        // = 113, so the sample lies between 113 and 176. Larger sums wrap modulo 256.
        samples.push_back(static_cast<std::uint8_t>(x * 13 + y * 29 + c * 71 + (noise >> 26)));
      }
    }
  }
  return samples;
}

// Callers fill this by position and leave the trailing fields at their defaults, so reordering the
// fields would silently change what the tests write.
struct Written {
  int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  // With every filter allowed, libpng chooses one for each row. A single flag forces that filter
  // on the rows.
  int filters = PNG_ALL_FILTERS;
  int width = 37;
  int height = 23;
  bool interlaced = false;
};

std::vector<std::uint8_t> WriteWith(const Written& w) {
  const int channels = PngChannels(w.colorType);
  // Has to outlive the WriteWithLibpng call below, since image.rows points into it.
  const std::vector<std::uint8_t> samples = Samples(w.width, w.height, channels);
  LibpngImage image;
  image.width = w.width;
  image.height = w.height;
  image.colorType = w.colorType;
  image.interlaced = w.interlaced;
  image.filters = w.filters;
  for (int y = 0; y < w.height; ++y)
    image.rows.push_back(samples.data() + static_cast<std::size_t>(y) * w.width * channels);
  // Here the samples serve as palette indices. All 256 entries are filled so that no byte value
  // can point past the palette, and red equals the index, so a wrong index shows in the pixels.
  if (w.colorType == PNG_COLOR_TYPE_PALETTE) {
    for (int i = 0; i < 256; ++i)
      image.palette.insert(image.palette.end(), {static_cast<std::uint8_t>(i), 9, 200});
  }
  return WriteWithLibpng(image);
}

// libpng's reading, or its error, and ours in the same form.
std::string Outcome(const engine::Result<engine::TexturePtr>& decoded) {
  // Errors start with "error: " and pictures with a digit, so a refusal can never compare equal to
  // a picture.
  if (!decoded)
    return "error: " + decoded.ErrorMessage();
  const engine::Texture& texture = **decoded;
  // The size goes in front so that 2 x 3 and 3 x 2 pictures with the same bytes stay different.
  std::string out = std::to_string(texture.Width()) + "x" + std::to_string(texture.Height()) + ":";
  // The characters are appended as a list and not as a C string, so zero bytes are kept and
  // compared too.
  for (engine::Color32 pixel : texture.Pixels())
    out.append({static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b),
                static_cast<char>(pixel.a)});
  return out;
}

std::string RedOutcome(const engine::Result<engine::ChannelPicture>& decoded) {
  if (!decoded)
    return "error: " + decoded.ErrorMessage();
  // One byte a pixel after the size, the same form that RedOf gives for a full decoding.
  return std::to_string(decoded->width) + "x" + std::to_string(decoded->height) + ":" +
         std::string(decoded->values.begin(), decoded->values.end());
}

// Gives the expected value for the readers of red alone: the full picture is decoded first and its
// red taken from it. An error keeps its text, so failures can be compared as well.
std::string RedOf(const engine::Result<engine::TexturePtr>& decoded) {
  if (!decoded)
    return "error: " + decoded.ErrorMessage();
  return RedOutcome(engine::RedChannel(**decoded));
}

// The plain reader gives libpng's pixels, and its red alone gives their red.
void ExpectLibpngsPixels(const std::vector<std::uint8_t>& png) {
  // libpng's reading is the reference and must succeed, otherwise two equal errors could pass for
  // equal pixels.
  const engine::Result<engine::TexturePtr> libpng = engine::DecodePngWithLibpng(png, {});
  ASSERT_TRUE(libpng.Ok()) << libpng.ErrorMessage();
  const engine::Result<engine::TexturePtr> plain = engine::DecodePlainPng(png, {});
  ASSERT_TRUE(plain.Ok()) << plain.ErrorMessage();
  EXPECT_EQ(Outcome(plain), Outcome(libpng));
  EXPECT_EQ(RedOutcome(engine::DecodePlainPngRed(png, {})), RedOf(libpng));
}

// Whatever the plain reader makes of a file, what DecodePng and
// DecodePngRed give is libpng's reading of it, error message and all; or,
// for a damaged copy of `original`, its undamaged pixels: zlib refuses a
// few malformed streams that libdeflate still inflates to exactly the rows
// with the right checksum.
void ExpectLibpngsVerdict(std::span<const std::uint8_t> png, const std::string& what,
                          const engine::Result<engine::TexturePtr>* original = nullptr) {
  const engine::Result<engine::TexturePtr> libpng = engine::DecodePngWithLibpng(png, {});
  const engine::Result<engine::TexturePtr> ours = engine::DecodePng(png, {});
  // True only if an original was given, libpng refuses the file, DecodePng accepts it, and the
  // pixels are exactly the original's. A picture that differs in a single byte does not qualify
  // and fails the comparison below.
  const bool readDespiteZlib =
      original != nullptr && !libpng.Ok() && ours.Ok() && Outcome(ours) == Outcome(*original);
  if (!readDespiteZlib) {
    ASSERT_EQ(Outcome(ours), Outcome(libpng)) << what;
  }
  const engine::Result<engine::ChannelPicture> red = engine::DecodePngRed(png, {});
  ASSERT_EQ(RedOutcome(red), readDespiteZlib ? RedOf(*original) : RedOf(libpng)) << what;
  const engine::Result<engine::TexturePtr> plain = engine::DecodePlainPng(png, {});
  // A refusal by the plain reader is fine here, as DecodePng then has libpng's answer. Once it
  // accepts, its pixels must match.
  if (plain.Ok()) {
    ASSERT_EQ(Outcome(plain), Outcome(readDespiteZlib ? *original : libpng)) << what;
  }
}

TEST(PlainPngDecoder, UndoesEveryRowFilterForEveryPlainColourType) {
  for (int colorType : {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                        PNG_COLOR_TYPE_RGB_ALPHA}) {
    for (int filters : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                        PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
      SCOPED_TRACE("colour type " + std::to_string(colorType) + ", filters " +
                   std::to_string(filters));
      // 37 columns leave a tail past the last whole 16-byte block.
      ExpectLibpngsPixels(WriteWith({colorType, filters, 37, 23}));
      // With one column no pixel has a left neighbour, so Sub, Average and Paeth must take it as
      // zero, and even an RGBA row of 4 bytes is shorter than a 16-byte block.
      ExpectLibpngsPixels(WriteWith({colorType, filters, 1, 5}));
    }
  }
}

// The same file with its image data cut into chunks of `pieceBytes`.
std::vector<std::uint8_t> SplitImageData(const std::vector<std::uint8_t>& png,
                                         std::size_t pieceBytes) {
  // Offset of the chunk's length field. The type follows at + 4, the data at + 8, and the whole
  // chunk takes 12 bytes more than its data.
  const std::size_t idat = FindChunk(png, "IDAT");
  const std::size_t length = (std::size_t{png[idat]} << 24) | (std::size_t{png[idat + 1]} << 16) |
                             (std::size_t{png[idat + 2]} << 8) | png[idat + 3];
  std::vector<std::uint8_t> split(png.begin(), png.begin() + static_cast<long>(idat));
  // pieceBytes must not be 0, or the loop would never advance. The last piece is whatever remains:
  // 250 bytes in pieces of 100 give 100, 100 and 50.
  for (std::size_t at = 0; at < length; at += pieceBytes) {
    const auto from = png.begin() + static_cast<long>(idat + 8 + at);
    const std::vector<std::uint8_t> piece(
        from, from + static_cast<long>(std::min(pieceBytes, length - at)));
    const std::vector<std::uint8_t> chunk = MakeChunk("IDAT", piece);
    split.insert(split.end(), chunk.begin(), chunk.end());
  }
  // Copies what follows the old chunk, skipping its length, type, data and CRC.
  split.insert(split.end(), png.begin() + static_cast<long>(idat + 12 + length), png.end());
  return split;
}

TEST(PlainPngDecoder, ImageDataOverManyChunksIsJoined) {
  const std::vector<std::uint8_t> png = WriteWith({PNG_COLOR_TYPE_RGB_ALPHA});
  // Pieces of a single byte split even the two-byte zlib header and the checksum at the end of the
  // stream across chunks.
  for (std::size_t pieceBytes : {1, 7, 100}) {
    SCOPED_TRACE(pieceBytes);
    const std::vector<std::uint8_t> split = SplitImageData(png, pieceBytes);
    // Each extra chunk costs 12 bytes, so a larger file proves that the data really was split.
    ASSERT_GT(split.size(), png.size());
    ExpectLibpngsPixels(split);
  }
}

TEST(PlainPngDecoder, DeclinesEveryOtherFormButDecodePngStillReadsIt) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> png;
  };
  PngFixture sixteenBits{3, 2, PNG_COLOR_TYPE_RGB, 16, false, {}, {}, {}, {}};
  PngFixture fourBitGrey{3, 2, PNG_COLOR_TYPE_GRAY, 4, false, {}, {}, {}, {}};
  PngFixture transparentRgb{3, 2, PNG_COLOR_TYPE_RGB, 8, false, {}, {}, {}, {9, 9, 9}};
  // 3 x 2 RGB pixels have 18 samples. The 16-bit values reach 51000, which needs more than 8 bits.
  // The first pixel of transparentRgb is 9, 9, 9, equal to its transparent colour, so at least one
  // pixel is affected by the transparency.
  for (int i = 0; i < 18; ++i) {
    sixteenBits.samples.push_back(static_cast<std::uint16_t>(i * 3000));
    transparentRgb.samples.push_back(i < 3 ? 9 : static_cast<std::uint16_t>(i * 10));
  }
  // The values run from 0 to 10 and so fit the 0 to 15 of a 4-bit sample.
  for (int i = 0; i < 6; ++i)
    fourBitGrey.samples.push_back(static_cast<std::uint16_t>(i * 2));
  const std::vector<Case> cases = {
      {"palette", WriteWith({PNG_COLOR_TYPE_PALETTE})},
      {"interlaced", WriteWith({PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 37, 23, true})},
      {"16 bits", WritePngWithLibpng(sixteenBits)},
      {"4-bit grey", WritePngWithLibpng(fourBitGrey)},
      {"transparent colour", WritePngWithLibpng(transparentRgb)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(engine::DecodePlainPng(c.png, {}).Ok());
    EXPECT_FALSE(engine::DecodePlainPngRed(c.png, {}).Ok());
    // libpng must accept the file, which shows that the plain reader declined it for its form and
    // not for damage.
    ASSERT_TRUE(engine::DecodePngWithLibpng(c.png, {}).Ok());
    ExpectLibpngsVerdict(c.png, c.name);
  }
}

TEST(PlainPngDecoder, TheAppsOwnPicturesDecodeToLibpngsPixels) {
  const char* root = std::getenv("WARDLUX_SOURCE_DIR");
  // An unset or empty variable falls back to the working directory, which then has to be the
  // source root.
  const std::filesystem::path editor =
      std::filesystem::path(root != nullptr && *root ? root : ".") / "assets/editor";
  std::vector<std::filesystem::path> files = {editor / "template.png",
                                              editor / "template_mask.png"};
  // Takes every entry of the folder, so anything placed there must be a PNG that the plain reader
  // accepts. A missing folder throws and fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(editor / "textures"))
    files.push_back(entry.path());
  // The two templates are listed by hand, so more than two means that the folder gave at least one
  // texture.
  ASSERT_GT(files.size(), 2u);
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.string());
    engine::Result<std::vector<std::uint8_t>> bytes = engine::ReadBinaryFile(file, 64 << 20);
    ASSERT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
    ExpectLibpngsPixels(*bytes);
  }
}

TEST(PlainPngDecoder, EveryTruncationIsDeclined) {
  const std::vector<std::uint8_t> png =
      WriteWith({PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 9, 7});
  // Covers cuts in the signature, the header, the image data and the closing chunk. The picture is
  // small because every prefix goes through several decodings.
  for (std::size_t size = 0; size < png.size(); ++size) {
    const std::span<const std::uint8_t> cut(png.data(), size);
    ASSERT_FALSE(engine::DecodePlainPng(cut, {}).Ok()) << size;
    ASSERT_FALSE(engine::DecodePlainPngRed(cut, {}).Ok()) << size;
    ExpectLibpngsVerdict(cut, "a prefix of " + std::to_string(size) + " bytes");
  }
}

// A copy of `png` with every chunk's CRC made right again.
std::vector<std::uint8_t> WithCrcsRemade(std::vector<std::uint8_t> png) {
  // The first chunk starts after the 8 signature bytes.
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::uint32_t length = (std::uint32_t{png[at]} << 24) |
                                 (std::uint32_t{png[at + 1]} << 16) |
                                 (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
    // A damaged length may reach past the end of the file. The loop condition guarantees at + 12
    // <= size, so this subtraction cannot wrap. The walk stops here because the start of the next
    // chunk is unknown, and later CRCs stay as they are.
    if (length > png.size() - at - 12)
      break;
    // The CRC covers the type and the data but not the length field, hence 4 + length bytes from
    // at + 4.
    const std::uint32_t crc = libdeflate_crc32(0, png.data() + at + 4, 4 + length);
    // Stored high byte first: i = 0 shifts by 24 and i = 3 by 0.
    for (int i = 0; i < 4; ++i)
      png[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
  return png;
}

TEST(PlainPngDecoder, ADamagedByteAnywhereGivesLibpngsVerdict) {
  const std::vector<std::uint8_t> png =
      WriteWith({PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 11, 6});
  const engine::Result<engine::TexturePtr> original = engine::DecodePngWithLibpng(png, {});
  ASSERT_TRUE(original.Ok());
  for (std::size_t at = 0; at < png.size(); ++at) {
    // The lowest bit, the highest bit, and all bits. None of the three is zero, so the byte always
    // changes.
    for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      std::vector<std::uint8_t> damaged = png;
      damaged[at] ^= flip;
      // For example, byte 19 is the low byte of the width: 11 ^ 1 makes it 10. Here the header's
      // CRC no longer fits, while in the second call it does, and the image data is then too long
      // for the claimed rows.
      ExpectLibpngsVerdict(damaged, "byte " + std::to_string(at) + " ^ " + std::to_string(flip),
                           &original);
      // With the checksums right, the damage reaches the header's fields,
      // the inflater and the rows.
      ExpectLibpngsVerdict(
          WithCrcsRemade(damaged),
          "byte " + std::to_string(at) + " ^ " + std::to_string(flip) + ", CRCs remade", &original);
    }
  }
}

// A plain RGBA file of 2 x 2 pixels whose filtered rows, chunks before the
// image data and chunks after it are given.
std::vector<std::uint8_t> Crafted(const std::vector<std::uint8_t>& rows,
                                  const std::vector<std::vector<std::uint8_t>>& before = {},
                                  const std::vector<std::vector<std::uint8_t>>& after = {}) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto append = [&](const std::vector<std::uint8_t>& chunk) {
    png.insert(png.end(), chunk.begin(), chunk.end());
  };
  // Width 2, height 2, 8 bits a sample, colour type 6 for RGBA, and no interlacing.
  append(MakeChunk("IHDR", {0, 0, 0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0}));
  for (const auto& chunk : before)
    append(chunk);
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
  // The buffer is sized for the worst case, then cut to the length that the compressor returns.
  // Nothing compares rows with the header, so callers can pass too few or too many bytes on
  // purpose.
  std::vector<std::uint8_t> deflated(libdeflate_zlib_compress_bound(compressor, rows.size()));
  deflated.resize(libdeflate_zlib_compress(compressor, rows.data(), rows.size(), deflated.data(),
                                           deflated.size()));
  libdeflate_free_compressor(compressor);
  append(MakeChunk("IDAT", deflated));
  for (const auto& chunk : after)
    append(chunk);
  append(MakeChunk("IEND", {}));
  return png;
}

TEST(PlainPngDecoder, CraftedFilesAreDeclinedOrReadAsLibpngReadsThem) {
  // Two rows of a type byte and 8 bytes.
  const std::vector<std::uint8_t> good = {1, 10, 20, 30, 40, 5, 5, 5, 5, 4, 1, 2, 3, 4, 6, 7, 8, 9};
  std::vector<std::uint8_t> badFilter = good;
  // Index 9 is the second row's type byte, after 1 + 8 bytes of the first row. Valid types are 0
  // to 4.
  badFilter[9] = 5;
  std::vector<std::uint8_t> oneByteShort(good.begin(), good.end() - 1);
  std::vector<std::uint8_t> oneByteOver = good;
  oneByteOver.push_back(0);
  std::vector<std::uint8_t> hugeChunk = Crafted(good);
  // The 8 signature bytes and the 25 of the IHDR chunk come first. A high byte of FF makes the
  // length at least 4278190080.
  hugeChunk[8 + 25] = 0xFF;  // the IDAT's length
  struct Case {
    const char* name;
    std::vector<std::uint8_t> png;
    // Whether the plain reader itself must take the file. Where it is false, DecodePng still has
    // to agree with libpng, which may read the file or refuse it.
    bool plain;
  };
  // Chunks in the second argument of Crafted land between IHDR and IDAT, those in the third
  // between IDAT and IEND. The last case thus has two IDAT chunks with a text chunk between them.
  const std::vector<Case> cases = {
      {"good", Crafted(good), true},
      {"text before and after",
       Crafted(good, {MakeChunk("tEXt", {'a', 0, 'b'})}, {MakeChunk("tEXt", {'c', 0, 'd'})}), true},
      {"gamma before", Crafted(good, {MakeChunk("gAMA", {0, 0, 0xB1, 0x8F})}), true},
      {"a filter type of 5", Crafted(badFilter), false},
      {"a byte short", Crafted(oneByteShort), false},
      {"a byte over", Crafted(oneByteOver), false},
      {"a length over the file", hugeChunk, false},
      {"a palette in an RGBA file", Crafted(good, {MakeChunk("PLTE", {1, 2, 3})}), false},
      {"transparency", Crafted(good, {MakeChunk("tRNS", {0, 1, 0, 2, 0, 3})}), false},
      {"an unknown ancillary chunk", Crafted(good, {MakeChunk("abCd", {1})}), false},
      {"an unknown critical chunk", Crafted(good, {MakeChunk("ABCD", {1})}), false},
      {"a chunk type that is no name", Crafted(good, {MakeChunk("a1Cd", {1})}), false},
      {"a second header",
       Crafted(good, {MakeChunk("IHDR", {0, 0, 0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0})}), false},
      {"image data apart", Crafted(good, {}, {MakeChunk("tEXt", {'a', 0}), MakeChunk("IDAT", {})}),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::DecodePlainPng(c.png, {}).Ok(), c.plain);
    EXPECT_EQ(engine::DecodePlainPngRed(c.png, {}).Ok(), c.plain);
    ExpectLibpngsVerdict(c.png, c.name);
  }
}

TEST(PlainPngDecoder, APictureOverTheLimitIsRefusedBeforeItIsInflated) {
  const std::vector<std::uint8_t> png =
      WriteWith({PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS, 9, 7});
  // 9 x 7 is 63 pixels, one over this limit, while the limit of 63 at the end accepts the same
  // file. Both plain readers must give the same message with the picture's size.
  const engine::PictureLimits limits{62};
  EXPECT_EQ(engine::DecodePlainPng(png, limits).ErrorMessage(),
            "PNG: picture is 9 x 7 pixels, over the limit of 62");
  EXPECT_EQ(engine::DecodePlainPngRed(png, limits).ErrorMessage(),
            "PNG: picture is 9 x 7 pixels, over the limit of 62");
  EXPECT_TRUE(engine::DecodePlainPng(png, engine::PictureLimits{63}).Ok());
}

}  // namespace
}  // namespace wardlux::testing
