// A small PNG writer: one IHDR, one IDAT, one IEND. Every row uses the Up
// filter and libdeflate compresses at level 1. On bake-sized pictures
// libpng at level 1 with the same filter is about a millisecond faster on
// flat-colour templates but writes files 1.4 to 1.9 times the size, and on
// photo-like or grainy ones takes about twice as long; at its default level
// it takes 3.4 to 17 times as long for files at most 5 per cent smaller. It
// only ever sees pixels of our own, so none of the PNG format's options are
// needed.

#include "engine/media/png_encoder.h"

#include <libdeflate.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace wardlux::engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kCompressionLevel = 1;
constexpr std::uint8_t kFilterUp = 2;
// Chunk length, type and CRC around each chunk's data.
constexpr std::size_t kChunkOverhead = 12;
constexpr std::size_t kIhdrSize = 13;

struct CompressorFree {
  void operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
  }
};

void PutBigEndian32(std::uint8_t* out, std::uint32_t value) {
  out[0] = static_cast<std::uint8_t>(value >> 24);
  out[1] = static_cast<std::uint8_t>(value >> 16);
  out[2] = static_cast<std::uint8_t>(value >> 8);
  out[3] = static_cast<std::uint8_t>(value);
}

// Writes the chunk whose data already sits at out + 8 and returns the
// position after it.
std::uint8_t* FinishChunk(std::uint8_t* out, std::string_view type, std::size_t dataSize) {
  PutBigEndian32(out, static_cast<std::uint32_t>(dataSize));
  std::memcpy(out + 4, type.data(), 4);
  std::uint32_t crc = libdeflate_crc32(0, out + 4, 4 + dataSize);
  PutBigEndian32(out + 8 + dataSize, crc);
  return out + kChunkOverhead + dataSize;
}

// Row differences from the row above, byte by byte. The rows never overlap
// the output; saying so lets the compiler vectorise the loop.
void SubtractRow(const std::uint8_t* __restrict row, const std::uint8_t* __restrict above,
                 std::uint8_t* __restrict out, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
  }
}

// The file's rows, top row first, each a filter byte and the row's
// differences from the row above it.
void FilterRowsUp(const Texture& texture, std::uint8_t* out) {
  const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(texture.Pixels().data());
  const std::uint8_t* above = nullptr;
  for (int fileRow = 0; fileRow < texture.Height(); ++fileRow) {
    const std::uint8_t* row = pixels + (texture.Height() - 1 - fileRow) * rowBytes;
    *out++ = kFilterUp;
    if (above == nullptr) {
      std::memcpy(out, row, rowBytes);
    } else {
      SubtractRow(row, above, out, rowBytes);
    }
    out += rowBytes;
    above = row;
  }
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodePng(const Texture& texture) {
  const auto width = static_cast<std::uint32_t>(texture.Width());
  const auto height = static_cast<std::uint32_t>(texture.Height());
  const std::size_t filteredSize = (std::size_t{width} * 4 + 1) * height;

  std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
      libdeflate_alloc_compressor(kCompressionLevel));
  if (!compressor) {
    return Error{"PNG: out of memory for the compressor"};
  }
  const std::size_t idatBound = libdeflate_zlib_compress_bound(compressor.get(), filteredSize);
  // One IDAT chunk holds the whole image, and a chunk's length is 31 bits.
  if (idatBound > std::numeric_limits<std::int32_t>::max()) {
    return Error{"PNG: a " + std::to_string(width) + " x " + std::to_string(height) +
                 " picture is too large for one image chunk"};
  }

  // Neither buffer is zeroed first: the filter writes every byte of the
  // first, and of the second only what the compressor writes is kept, so the
  // pages past the compressed size are never touched.
  std::unique_ptr<std::uint8_t[]> filtered(new (std::nothrow) std::uint8_t[filteredSize]);
  std::unique_ptr<std::uint8_t[]> idat(new (std::nothrow) std::uint8_t[idatBound]);
  if (!filtered || !idat) {
    return Error{"PNG: out of memory for a " + std::to_string(width) + " x " +
                 std::to_string(height) + " picture"};
  }
  FilterRowsUp(texture, filtered.get());
  const std::size_t idatSize = libdeflate_zlib_compress(compressor.get(), filtered.get(),
                                                        filteredSize, idat.get(), idatBound);
  if (idatSize == 0) {
    return Error{"PNG: compression failed"};
  }

  std::vector<std::uint8_t> png;
  try {
    png.resize(kSignature.size() + 3 * kChunkOverhead + kIhdrSize + idatSize);
  } catch (const std::bad_alloc&) {
    return Error{"PNG: out of memory for the encoded picture"};
  }
  std::uint8_t* out = png.data();
  std::memcpy(out, kSignature.data(), kSignature.size());
  out += kSignature.size();

  std::uint8_t* ihdr = out + 8;
  PutBigEndian32(ihdr, width);
  PutBigEndian32(ihdr + 4, height);
  ihdr[8] = 8;   // bits per channel
  ihdr[9] = 6;   // colour type: RGBA
  ihdr[10] = 0;  // deflate
  ihdr[11] = 0;  // adaptive filtering, the only method there is
  ihdr[12] = 0;  // not interlaced
  out = FinishChunk(out, "IHDR", kIhdrSize);

  std::memcpy(out + 8, idat.get(), idatSize);
  out = FinishChunk(out, "IDAT", idatSize);
  FinishChunk(out, "IEND", 0);
  return png;
}

}  // namespace wardlux::engine
