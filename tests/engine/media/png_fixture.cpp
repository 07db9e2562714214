// libpng writing for test fixtures. As in the decoder, the function that calls
// setjmp holds nothing with a destructor.

#include "tests/engine/media/png_fixture.h"

#include <libdeflate.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <stdexcept>

namespace wardlux::fixtures {
namespace {

struct WriteContext {
  std::vector<std::uint8_t>* out;
  const PngFixture* fixture;
  png_bytep* rows;
};

void OnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

void Append(png_structp png, png_bytep data, std::size_t size) {
  auto* context = static_cast<WriteContext*>(png_get_io_ptr(png));
  context->out->insert(context->out->end(), data, data + size);
}
void Flush(png_structp) {}

bool RunWriter(WriteContext* context) {
  const PngFixture& f = *context->fixture;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, context, Append, Flush);
  png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colorType,
               f.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!f.palette.empty()) {
    png_color colors[256];
    int count = static_cast<int>(f.palette.size() / 3);
    for (int i = 0; i < count; ++i) {
      colors[i] = {f.palette[i * 3], f.palette[i * 3 + 1], f.palette[i * 3 + 2]};
    }
    png_set_PLTE(png, info, colors, count);
  }
  if (!f.paletteAlpha.empty()) {
    png_set_tRNS(png, info, f.paletteAlpha.data(), static_cast<int>(f.paletteAlpha.size()),
                 nullptr);
  }
  if (!f.transparentColor.empty()) {
    png_color_16 color{};
    if (f.transparentColor.size() == 1) {
      color.gray = f.transparentColor[0];
    } else {
      color.red = f.transparentColor[0];
      color.green = f.transparentColor[1];
      color.blue = f.transparentColor[2];
    }
    png_set_tRNS(png, info, nullptr, 0, &color);
  }
  png_write_info(png, info);
  // Samples are handed over in network byte order for 16-bit files.
  png_write_image(png, context->rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

int Channels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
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

void PutBigEndian32(std::uint8_t* out, std::uint32_t value) {
  out[0] = static_cast<std::uint8_t>(value >> 24);
  out[1] = static_cast<std::uint8_t>(value >> 16);
  out[2] = static_cast<std::uint8_t>(value >> 8);
  out[3] = static_cast<std::uint8_t>(value);
}

}  // namespace

std::vector<std::uint8_t> WritePngWithLibpng(const PngFixture& fixture) {
  const int channels = Channels(fixture.colorType);
  const std::size_t samplesPerRow = static_cast<std::size_t>(fixture.width) * channels;
  if (fixture.samples.size() != samplesPerRow * fixture.height) {
    throw std::invalid_argument("fixture sample count does not match its size");
  }
  const std::size_t rowBytes = (samplesPerRow * fixture.bitDepth + 7) / 8;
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
        int shift = 8 - fixture.bitDepth - static_cast<int>(bit % 8);
        row[bit / 8] |= static_cast<std::uint8_t>(value << shift);
      }
    }
  }
  std::vector<png_bytep> rows(fixture.height);
  for (int y = 0; y < fixture.height; ++y) {
    rows[y] = packed.data() + y * rowBytes;
  }
  std::vector<std::uint8_t> out;
  WriteContext context{&out, &fixture, rows.data()};
  if (!RunWriter(&context)) {
    throw std::runtime_error("libpng could not write the fixture");
  }
  return out;
}

std::vector<std::uint8_t> MakeChunk(std::string_view type, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> chunk(12 + data.size());
  PutBigEndian32(chunk.data(), static_cast<std::uint32_t>(data.size()));
  std::memcpy(chunk.data() + 4, type.data(), 4);
  if (!data.empty()) {
    std::memcpy(chunk.data() + 8, data.data(), data.size());
  }
  PutBigEndian32(chunk.data() + 8 + data.size(),
                 libdeflate_crc32(0, chunk.data() + 4, 4 + data.size()));
  return chunk;
}

std::size_t FindChunk(const std::vector<std::uint8_t>& png, std::string_view type) {
  std::size_t offset = 8;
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

}  // namespace wardlux::fixtures
