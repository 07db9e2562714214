// libpng reports errors by longjmp. All of libpng's work therefore happens in
// RunLibpng, whose frame holds nothing with a destructor; the size check and
// every allocation that C++ owns happen before it, in DecodePng.
//
// A picture decoded for a smaller shown size streams through a
// PictureReducer row by row, so only one row of the full picture is held at
// a time. An interlaced file delivers its rows in seven passes over the
// whole picture, so it is decoded whole first and reduced after.

#include "engine/media/png_decoder.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/media/picture_reducer.h"
#include "engine/media/plain_png_decoder.h"

namespace wardlux::engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4;

// Chunks that cannot change the pixels; skipping them keeps their
// decompressors (text, colour profiles) away from untrusted input. Their
// CRCs are still checked.
constexpr png_byte kSkippedChunks[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf\0tIME\0hIST\0pHYs\0";
constexpr int kSkippedChunkCount = 9;

// Plain data only: it crosses the longjmp.
struct PngReadContext {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t offset;
  png_uint_32 width;
  png_uint_32 height;
  // height pointers into the pixel array, the file's top row first; none
  // when the rows stream into `reducer` through `rowBuffer` instead.
  png_bytep* rows;
  PictureReducer* reducer;
  png_bytep rowBuffer;
  char message[256];
};

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

void OnPngError(png_structp png, png_const_charp message) {
  auto* context = static_cast<PngReadContext*>(png_get_error_ptr(png));
  std::snprintf(context->message, sizeof context->message, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are about files that still decode correctly.
void OnPngWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, std::size_t count) {
  auto* context = static_cast<PngReadContext*>(png_get_io_ptr(png));
  if (count > context->size - context->offset) {
    png_error(png, "truncated data");
  }
  std::memcpy(out, context->data + context->offset, count);
  context->offset += count;
}

// Nothing in this frame may have a destructor: png_error jumps back into it.
bool RunLibpng(PngReadContext* context) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, context, OnPngError, OnPngWarning);
  if (png == nullptr) {
    std::snprintf(context->message, sizeof context->message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(context->message, sizeof context->message, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }

  png_set_read_fn(png, context, ReadFromMemory);
  // By default libpng only warns about a bad CRC in an ancillary chunk and
  // drops the chunk; a damaged file is refused whole instead.
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  // The size was checked against our limit from these same header bytes;
  // libpng enforcing it too keeps the two readings from ever disagreeing.
  png_set_user_limits(png, context->width, context->height);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks, kSkippedChunkCount);

  png_read_info(png, info);
  if (png_get_image_width(png, info) != context->width ||
      png_get_image_height(png, info) != context->height) {
    png_error(png, "header size differs from the checked size");
  }

  int colorType = png_get_color_type(png, info);
  int bitDepth = png_get_bit_depth(png, info);
  int hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_palette_to_rgb(png);
  }
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) {
    png_set_expand_gray_1_2_4_to_8(png);
  }
  if (hasTransparency) {
    png_set_tRNS_to_alpha(png);
  }
  if (bitDepth == 16) {
    png_set_scale_16(png);
  }
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) {
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != std::size_t{context->width} * 4) {
    png_error(png, "rows are not RGBA with 8 bits per channel after conversion");
  }

  if (context->rows != nullptr) {
    png_read_image(png, context->rows);
  } else {
    for (png_uint_32 row = 0; row < context->height; ++row) {
      png_read_row(png, context->rowBuffer, nullptr);
      context->reducer->AddRow(context->rowBuffer);
    }
  }
  // Reads through IEND, so a damaged or missing end of file is noticed.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

Error OutOfMemory(std::uint32_t width, std::uint32_t height) {
  return Error{"PNG: out of memory for a " + std::to_string(width) + " x " +
               std::to_string(height) + " picture"};
}

Result<TexturePtr> DecodeStreamed(std::span<const std::uint8_t> bytes, std::uint32_t width,
                                  std::uint32_t height, int factor) {
  PictureReducer reducer(static_cast<int>(width), static_cast<int>(height), factor);
  std::vector<std::uint8_t> rowBuffer;
  try {
    rowBuffer.resize(std::size_t{width} * 4);
  } catch (const std::bad_alloc&) {
    return OutOfMemory(width, height);
  }
  if (!reducer.Allocate()) {
    return OutOfMemory(width, height);
  }
  PngReadContext context{};
  context.data = bytes.data();
  context.size = bytes.size();
  context.width = width;
  context.height = height;
  context.reducer = &reducer;
  context.rowBuffer = rowBuffer.data();
  if (!RunLibpng(&context)) {
    return Error{std::string("PNG: ") + context.message};
  }
  return reducer.TakeTexture();
}

}  // namespace

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kSignature.size() &&
         std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) == 0;
}

Result<TexturePtr> DecodePng(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                             const PictureFit& fit) {
  // A picture kept whole that is a plain file takes the quick reader; a
  // file it declines, damaged ones included, is libpng's to read or refuse.
  if (fit.KeepsWholePicture()) {
    if (Result<TexturePtr> plain = DecodePlainPng(bytes, limits); plain)
      return plain;
  }
  return DecodePngWithLibpng(bytes, limits, fit);
}

Result<ChannelPicture> DecodePngRed(std::span<const std::uint8_t> bytes,
                                    const PictureLimits& limits) {
  if (Result<ChannelPicture> plain = DecodePlainPngRed(bytes, limits); plain)
    return plain;
  Result<TexturePtr> whole = DecodePngWithLibpng(bytes, limits);
  if (!whole)
    return whole.GetError();
  return RedChannel(**whole);
}

Result<TexturePtr> DecodePngWithLibpng(std::span<const std::uint8_t> bytes,
                                       const PictureLimits& limits, const PictureFit& fit) {
  if (!HasPngSignature(bytes)) {
    return Error{"PNG: no PNG signature"};
  }
  if (bytes.size() < kHeaderEnd) {
    return Error{"PNG: truncated data"};
  }
  // The size is read here rather than by libpng so that it is checked before
  // libpng reads, and allocates for, anything after the header.
  const std::uint8_t* header = bytes.data() + kSignature.size();
  if (ReadBigEndian32(header) != 13 || std::memcmp(header + 4, "IHDR", 4) != 0) {
    return Error{"PNG: the file does not start with an IHDR header"};
  }
  std::uint32_t width = ReadBigEndian32(header + 8);
  std::uint32_t height = ReadBigEndian32(header + 12);
  if (Status size = CheckPictureSize("PNG", width, height, limits); !size) {
    return size.GetError();
  }
  const int factor = ReductionFactor(width, height, fit);
  const bool interlaced = header[20] != 0;
  if (factor > 1 && !interlaced) {
    return DecodeStreamed(bytes, width, height, factor);
  }

  std::vector<Color32> pixels;
  std::vector<png_bytep> rows;
  try {
    pixels.resize(std::size_t{width} * height);
    rows.resize(height);
  } catch (const std::bad_alloc&) {
    return OutOfMemory(width, height);
  }
  // The file stores the top row first; textures keep the bottom row first.
  for (std::uint32_t row = 0; row < height; ++row) {
    rows[row] = reinterpret_cast<png_bytep>(pixels.data() + std::size_t{height - 1 - row} * width);
  }

  PngReadContext context{};
  context.data = bytes.data();
  context.size = bytes.size();
  context.width = width;
  context.height = height;
  context.rows = rows.data();
  if (!RunLibpng(&context)) {
    return Error{std::string("PNG: ") + context.message};
  }
  if (factor > 1) {
    return PictureReducer::Reduce(pixels, static_cast<int>(width), static_cast<int>(height),
                                  factor);
  }
  return Texture::FromPixels(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

}  // namespace wardlux::engine
