// Fixture pictures packed for libpng, and chunk-level surgery on PNG files.

#include "tests/engine/media/png_fixture.h"

#include <libdeflate.h>
#include <png.h>

#include <cstring>
#include <stdexcept>

#include "tests/support/libpng_writer.h"

namespace wardlux::testing {
namespace {

// Highest byte first, as PNG stores its integers: 13 becomes 0, 0, 0, 13. `out` must have room for
// four bytes.
void PutBigEndian32(std::uint8_t* out, std::uint32_t value) {
  out[0] = static_cast<std::uint8_t>(value >> 24);
  out[1] = static_cast<std::uint8_t>(value >> 16);
  out[2] = static_cast<std::uint8_t>(value >> 8);
  out[3] = static_cast<std::uint8_t>(value);
}

}  // namespace

int PngChannels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    // A palette pixel is one index, whatever the number of channels in its colour.
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

std::vector<std::uint8_t> WritePngWithLibpng(const PngFixture& fixture) {
  const int channels = PngChannels(fixture.colorType);
  const std::size_t samplesPerRow = static_cast<std::size_t>(fixture.width) * channels;
  // The packing loop below indexes `samples` by row and column without further checks, so a count
  // that doesn't match must stop here.
  if (fixture.samples.size() != samplesPerRow * fixture.height) {
    throw std::invalid_argument("fixture sample count does not match its size");
  }
  // Rounds up to whole bytes, as each PNG row starts on a byte: three 2-bit samples give (6 + 7) /
  // 8 = 1.
  const std::size_t rowBytes = (samplesPerRow * fixture.bitDepth + 7) / 8;
  // The zeros matter below 8 bits, where samples are ORed in and unused bits at the end of a row
  // stay 0.
  std::vector<std::uint8_t> packed(rowBytes * fixture.height, 0);
  for (int y = 0; y < fixture.height; ++y) {
    std::uint8_t* row = packed.data() + y * rowBytes;
    for (std::size_t i = 0; i < samplesPerRow; ++i) {
      std::uint16_t value = fixture.samples[y * samplesPerRow + i];
      if (fixture.bitDepth == 16) {
        row[i * 2] = static_cast<std::uint8_t>(value >> 8);
        row[i * 2 + 1] = static_cast<std::uint8_t>(value);
      } else if (fixture.bitDepth == 8) {
        row[i] = static_cast<std::uint8_t>(value);
      } else {
        std::size_t bit = i * fixture.bitDepth;
        // The leftmost sample takes the highest bits. At depth 2, sample 1 starts at bit 2 and
        // shifts by 8 - 2 - 2 = 4. A value too big for the depth would spill into its neighbour.
        int shift = 8 - fixture.bitDepth - static_cast<int>(bit % 8);
        row[bit / 8] |= static_cast<std::uint8_t>(value << shift);
      }
    }
  }
  testing::LibpngImage image;
  image.width = fixture.width;
  image.height = fixture.height;
  image.colorType = fixture.colorType;
  image.bitDepth = fixture.bitDepth;
  image.interlaced = fixture.interlaced;
  for (int y = 0; y < fixture.height; ++y) {
    // The rows point into `packed`, which must not be resized or destroyed before the writer
    // returns.
    image.rows.push_back(packed.data() + y * rowBytes);
  }
  image.palette = fixture.palette;
  image.paletteAlpha = fixture.paletteAlpha;
  image.transparentColor = fixture.transparentColor;
  std::vector<std::uint8_t> out = testing::WriteWithLibpng(image);
  if (out.empty()) {
    throw std::runtime_error("libpng could not write the fixture");
  }
  return out;
}

std::vector<std::uint8_t> MakeChunk(std::string_view type, const std::vector<std::uint8_t>& data) {
  // The 12 extra bytes are length, type and CRC, four each. `type` must have at least four
  // characters.
  std::vector<std::uint8_t> chunk(12 + data.size());
  PutBigEndian32(chunk.data(), static_cast<std::uint32_t>(data.size()));
  std::memcpy(chunk.data() + 4, type.data(), 4);
  if (!data.empty()) {
    std::memcpy(chunk.data() + 8, data.data(), data.size());
  }
  // The CRC covers type and data but not the length field.
  PutBigEndian32(chunk.data() + 8 + data.size(),
                 libdeflate_crc32(0, chunk.data() + 4, 4 + data.size()));
  return chunk;
}

// Offsets point at a chunk's length field. The search starts after the 8-byte signature, so 0
// can't be a real match.
std::size_t FindChunk(const std::vector<std::uint8_t>& png, std::string_view type) {
  std::size_t offset = 8;
  // The smallest chunk takes 12 bytes; with fewer left, the reads of length and type could pass
  // the end.
  while (offset + 12 <= png.size()) {
    std::uint32_t length = (std::uint32_t{png[offset]} << 24) |
                           (std::uint32_t{png[offset + 1]} << 16) |
                           (std::uint32_t{png[offset + 2]} << 8) | png[offset + 3];
    if (std::memcmp(png.data() + offset + 4, type.data(), 4) == 0) {
      return offset;
    }
    offset += 12 + std::size_t{length};
  }
  return 0;
}

}  // namespace wardlux::testing
