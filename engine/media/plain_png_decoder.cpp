// The file is walked chunk by chunk first, every length checked against
// what is left and every CRC checked, so that nothing is inflated from a
// file libpng would refuse. Only chunks known not to change the pixels are
// let through, and only where libpng reads past them too.
//
// In-place reconstruction: the pixel array is allocated once, at least as
// large as both the filtered rows and the pixels, and the filtered rows are
// inflated into its end. Rows are then reconstructed top down into its
// start: row r's pixels end no later than row r + 1's filtered bytes begin,
// so no row is overwritten before it is read. Last, the rows are turned
// bottom up, as textures keep them.

#include "engine/media/plain_png_decoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "engine/media/png_row_unfilter.h"

namespace wardlux::engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Length, type and CRC.
constexpr std::size_t kChunkOverhead = 12;
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;

// Chunks libpng is told to skip (png_decoder.cpp), and ones it reads but
// that cannot change the pixels it gives us, since it is never asked to
// correct gamma or colour: read only before the image data, where the format
// puts them.
constexpr std::array<std::string_view, 9> kSkippedChunks = {"iCCP", "iTXt", "tEXt", "zTXt", "sPLT",
                                                            "eXIf", "tIME", "hIST", "pHYs"};
constexpr std::array<std::string_view, 3> kColourChunks = {"gAMA", "cHRM", "sRGB"};

enum : std::uint8_t { kGrey = 0, kRgb = 2, kGreyAlpha = 4, kRgba = 6 };

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

bool IsLetter(std::uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <std::size_t N>
bool IsOneOf(std::string_view type, const std::array<std::string_view, N>& types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

struct PlainLayout {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t colorType = 0;
  std::size_t pixelBytes = 0;
  // The data of each IDAT chunk, in order.
  std::vector<std::span<const std::uint8_t>> imageData;
};

Error Declined(std::string_view why) {
  return Error{"PNG: not a plain file: " + std::string(why)};
}

Result<PlainLayout> ReadLayout(std::span<const std::uint8_t> bytes, const PictureLimits& limits) {
  if (bytes.size() < kSignature.size() ||
      std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
    return Declined("no PNG signature");
  }
  PlainLayout layout;
  bool headerSeen = false;
  bool imageDataSeen = false;
  bool imageDataEnded = false;
  std::size_t at = kSignature.size();
  for (;;) {
    if (bytes.size() - at < kChunkOverhead)
      return Declined("truncated before the IEND chunk");
    const std::uint8_t* chunk = bytes.data() + at;
    const std::uint32_t length = ReadBigEndian32(chunk);
    if (length > kMaxChunkLength || length > bytes.size() - at - kChunkOverhead)
      return Declined("a chunk longer than the file");
    if (!IsLetter(chunk[4]) || !IsLetter(chunk[5]) || !IsLetter(chunk[6]) || !IsLetter(chunk[7]))
      return Declined("a chunk type that is not four letters");
    const std::string_view type(reinterpret_cast<const char*>(chunk + 4), 4);
    const std::uint8_t* data = chunk + 8;
    if (libdeflate_crc32(0, chunk + 4, 4 + std::size_t{length}) != ReadBigEndian32(data + length))
      return Declined("a wrong CRC");
    at += kChunkOverhead + length;

    if (!headerSeen) {
      if (type != "IHDR" || length != 13)
        return Declined("no IHDR chunk first");
      headerSeen = true;
      layout.width = ReadBigEndian32(data);
      layout.height = ReadBigEndian32(data + 4);
      layout.colorType = data[9];
      if (data[8] != 8)
        return Declined("not 8 bits a sample");
      switch (layout.colorType) {
        case kGrey:
          layout.pixelBytes = 1;
          break;
        case kGreyAlpha:
          layout.pixelBytes = 2;
          break;
        case kRgb:
          layout.pixelBytes = 3;
          break;
        case kRgba:
          layout.pixelBytes = 4;
          break;
        default:
          return Declined("a palette");
      }
      if (data[10] != 0 || data[11] != 0)
        return Declined("an unknown compression or filter method");
      if (data[12] != 0)
        return Declined("interlaced");
      if (Status size = CheckPictureSize("PNG", layout.width, layout.height, limits); !size)
        return size.GetError();
      continue;
    }
    if (type == "IDAT") {
      if (imageDataEnded)
        return Declined("IDAT chunks apart");
      imageDataSeen = true;
      layout.imageData.emplace_back(data, length);
      continue;
    }
    if (imageDataSeen)
      imageDataEnded = true;
    if (type == "IEND") {
      if (!imageDataSeen || length != 0)
        return Declined("an IEND chunk out of place");
      return layout;
    }
    if (IsOneOf(type, kSkippedChunks))
      continue;
    if (!imageDataSeen && IsOneOf(type, kColourChunks))
      continue;
    return Declined("a " + std::string(type) + " chunk");
  }
}

struct DecompressorFree {
  void operator()(libdeflate_decompressor* decompressor) const {
    libdeflate_free_decompressor(decompressor);
  }
};

// Reconstructs the picture into `buffer`, which holds `bufferSize` bytes: at
// least the filtered rows and at least the output rows. The output is
// `outputPixelBytes` a pixel (4: RGBA, 1: the first channel), bottom row
// first, from the start of `buffer`.
Status DecodeInto(const PlainLayout& layout, std::size_t outputPixelBytes, std::uint8_t* buffer,
                  std::size_t bufferSize) {
  const std::size_t width = layout.width;
  const std::size_t height = layout.height;
  const std::size_t fileRowBytes = width * layout.pixelBytes;
  const std::size_t filteredSize = (fileRowBytes + 1) * height;
  const std::size_t outputRowBytes = width * outputPixelBytes;
  std::uint8_t* const filtered = buffer + (bufferSize - filteredSize);

  std::vector<std::uint8_t> joined;
  std::span<const std::uint8_t> stream;
  if (layout.imageData.size() == 1) {
    stream = layout.imageData.front();
  } else {
    for (std::span<const std::uint8_t> part : layout.imageData)
      joined.insert(joined.end(), part.begin(), part.end());
    stream = joined;
  }
  std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
      libdeflate_alloc_decompressor());
  if (!decompressor)
    throw std::bad_alloc();
  // No count of bytes out asked for: anything but exactly the filtered rows
  // fails.
  if (libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), filtered,
                                 filteredSize, nullptr) != LIBDEFLATE_SUCCESS) {
    return Declined("image data that does not inflate to the rows");
  }

  const std::vector<std::uint8_t> zeroRow(fileRowBytes);
  const bool sameForm = outputPixelBytes == layout.pixelBytes;
  // Rows in the file's form, for output of another form; a row of the same
  // form is reconstructed straight into its place.
  std::vector<std::uint8_t> current;
  std::vector<std::uint8_t> previous;
  if (!sameForm) {
    current.resize(fileRowBytes);
    previous.resize(fileRowBytes);
  }
  for (std::size_t row = 0; row < height; ++row) {
    const std::uint8_t* in = filtered + row * (fileRowBytes + 1);
    std::uint8_t* out = buffer + row * outputRowBytes;
    if (sameForm) {
      const std::uint8_t* above = row == 0 ? zeroRow.data() : out - outputRowBytes;
      if (!UnfilterPngRow(in[0], in + 1, above, out, fileRowBytes, layout.pixelBytes))
        return Declined("an unknown row filter");
      continue;
    }
    if (!UnfilterPngRow(in[0], in + 1, previous.data(), current.data(), fileRowBytes,
                        layout.pixelBytes)) {
      return Declined("an unknown row filter");
    }
    const std::uint8_t* pixel = current.data();
    if (outputPixelBytes == 1) {
      for (std::size_t x = 0; x < width; ++x, pixel += layout.pixelBytes)
        out[x] = pixel[0];
    } else {
      for (std::size_t x = 0; x < width; ++x, pixel += layout.pixelBytes, out += 4) {
        const bool grey = layout.colorType == kGrey || layout.colorType == kGreyAlpha;
        out[0] = pixel[0];
        out[1] = grey ? pixel[0] : pixel[1];
        out[2] = grey ? pixel[0] : pixel[2];
        out[3] = layout.colorType == kGreyAlpha ? pixel[1]
                 : layout.colorType == kRgba    ? pixel[3]
                                                : 0xFF;
      }
    }
    current.swap(previous);
  }
  // Through a row of scratch: memcpy moves whole blocks, where a swap of
  // bytes goes one at a time.
  std::vector<std::uint8_t> scratch(outputRowBytes);
  for (std::size_t row = 0; row < height / 2; ++row) {
    std::uint8_t* top = buffer + row * outputRowBytes;
    std::uint8_t* bottom = buffer + (height - 1 - row) * outputRowBytes;
    std::memcpy(scratch.data(), top, outputRowBytes);
    std::memcpy(top, bottom, outputRowBytes);
    std::memcpy(bottom, scratch.data(), outputRowBytes);
  }
  return Status::Success();
}

// Bytes the decode's buffer needs: both the filtered rows and the output.
std::size_t BufferBytes(const PlainLayout& layout, std::size_t outputPixelBytes) {
  const std::size_t width = layout.width;
  const std::size_t height = layout.height;
  return std::max((width * layout.pixelBytes + 1) * height, width * outputPixelBytes * height);
}

Error OutOfMemory(const PlainLayout& layout) {
  return Error{"PNG: out of memory for a " + std::to_string(layout.width) + " x " +
               std::to_string(layout.height) + " picture"};
}

}  // namespace

Result<TexturePtr> DecodePlainPng(std::span<const std::uint8_t> bytes,
                                  const PictureLimits& limits) {
  Result<PlainLayout> layout = ReadLayout(bytes, limits);
  if (!layout)
    return layout.GetError();
  try {
    const std::size_t bufferBytes = BufferBytes(*layout, 4);
    std::vector<Color32> pixels((bufferBytes + 3) / 4);
    if (Status decoded = DecodeInto(*layout, 4, reinterpret_cast<std::uint8_t*>(pixels.data()),
                                    pixels.size() * 4);
        !decoded) {
      return decoded.GetError();
    }
    pixels.resize(std::size_t{layout->width} * layout->height);
    return Texture::FromPixels(static_cast<int>(layout->width), static_cast<int>(layout->height),
                               std::move(pixels));
  } catch (const std::bad_alloc&) {
    return OutOfMemory(*layout);
  }
}

Result<ChannelPicture> DecodePlainPngRed(std::span<const std::uint8_t> bytes,
                                         const PictureLimits& limits) {
  Result<PlainLayout> layout = ReadLayout(bytes, limits);
  if (!layout)
    return layout.GetError();
  try {
    ChannelPicture picture;
    picture.width = static_cast<int>(layout->width);
    picture.height = static_cast<int>(layout->height);
    picture.values.resize(BufferBytes(*layout, 1));
    if (Status decoded = DecodeInto(*layout, 1, picture.values.data(), picture.values.size());
        !decoded) {
      return decoded.GetError();
    }
    picture.values.resize(std::size_t{layout->width} * layout->height);
    return picture;
  } catch (const std::bad_alloc&) {
    return OutOfMemory(*layout);
  }
}

}  // namespace wardlux::engine
