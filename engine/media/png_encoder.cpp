// A small PNG writer: one IHDR, one IDAT, one IEND. It only ever sees
// pixels of our own, so none of the format's options are needed.
//
// Rows are filtered as libpng filters them by default (png_row_filters.h)
// and compressed in one of two ways, chosen from how the rows filtered.
// Measured on 585 x 559 bakes (wardlux_media_bench):
// - templates of flat colours and patterns on a transparent ground filter
//   to almost nothing but runs of zeros, under one unit of filter cost per
//   byte. libdeflate takes about 3.5 ms on them at every level from 1 to 7,
//   most of it on the runs, for files 1.1 to 1.2 times libpng's at its
//   default level 6 at level 1 and 0.92 to 1.0 times at level 6. The
//   compressor for runs (run_deflate.h) takes about 1 ms, for files 0.92
//   to 0.99 times libpng's.
// - photo-like fills and grainy grounds cost two to six units a byte.
//   libdeflate at level 1 makes files of at most libpng's size (0.94 to
//   0.98) in 4.5 to 5 ms, level 6 takes 9 to 40 ms for a few per cent, and
//   with the atomic write the grainiest picture came to 7.3 to 10 ms.
//   ISA-L's igzip at its level 2 takes 0.9 to 3.7 ms on them, for files
//   1.03 to 1.04 times libpng's (its level 1 is no quicker and larger, its
//   level 3 slower; the small token buffer gives the smallest files).
// So a picture whose rows cost at most one unit a byte on average goes to
// the compressor for runs, any other to igzip at level 2.

#include "engine/media/png_encoder.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "engine/media/run_deflate.h"

namespace wardlux::engine {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Chunk length, type and CRC around each chunk's data.
constexpr std::size_t kChunkOverhead = 12;
constexpr std::size_t kIhdrSize = 13;

constexpr int kBusyLevel = 2;
constexpr std::size_t kBusyLevelBuffer = ISAL_DEF_LVL2_SMALL;

// What a one-shot igzip stream may take at most: the data as stored blocks,
// each with its five-byte header, after the largest block header igzip
// writes, inside the zlib header and checksum.
std::size_t BusyBound(std::size_t size) {
  return size + (size / 65535 + 1) * 5 + ISAL_DEF_MAX_HDR_SIZE + 64;
}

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

}  // namespace

struct PngEncoder::Compressors {
  // igzip's stream (80 KB of state) and its hash tables and token buffer
  // for its level, made on the first busy picture: most bakes are runs,
  // and clearing memory they never use would cost them its page faults.
  std::unique_ptr<isal_zstream> busy;
  std::unique_ptr<std::uint8_t[]> busyLevel;
};

std::uint8_t* PngEncoder::Scratch::Reserve(std::size_t wanted) {
  if (size < wanted) {
    bytes.reset();
    size = 0;
    bytes = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
    size = wanted;
  }
  return bytes.get();
}

PngEncoder::PngEncoder() : compressors_(std::make_unique<Compressors>()) {}

PngEncoder::~PngEncoder() = default;

Result<std::vector<std::uint8_t>> PngEncoder::Encode(const Texture& texture) {
  try {
    return EncodeRows(texture);
  } catch (const std::bad_alloc&) {
    return Error{"PNG: out of memory for a " + std::to_string(texture.Width()) + " x " +
                 std::to_string(texture.Height()) + " picture"};
  }
}

Result<std::vector<std::uint8_t>> PngEncoder::EncodeRows(const Texture& texture) {
  const auto width = static_cast<std::uint32_t>(texture.Width());
  const auto height = static_cast<std::uint32_t>(texture.Height());
  const std::size_t rowBytes = std::size_t{width} * 4;
  const std::size_t filteredSize = (rowBytes + 1) * height;
  const auto tooLarge = [&] {
    return Error{"PNG: a " + std::to_string(width) + " x " + std::to_string(height) +
                 " picture is too large for one image chunk"};
  };
  // One IDAT chunk holds the whole image, and a chunk's length is 31 bits;
  // told before the rows are filtered, and exactly once the bound is known.
  if (filteredSize > std::numeric_limits<std::int32_t>::max())
    return tooLarge();
  std::uint8_t* const filtered = filtered_.Reserve(filteredSize);
  if (zeroRow_.size() < rowBytes)
    zeroRow_.resize(rowBytes);

  // The file's rows are the texture's from the top down.
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(texture.Pixels().data());
  const std::uint8_t* above = zeroRow_.data();
  std::uint8_t* out = filtered;
  std::uint64_t cost = 0;
  for (std::uint32_t fileRow = 0; fileRow < height; ++fileRow) {
    const std::uint8_t* row = pixels + (height - 1 - fileRow) * rowBytes;
    cost += rowFilter_.FilterRow({row, rowBytes}, above, out).cost;
    out += rowBytes + 1;
    above = row;
  }

  const bool runs = cost <= filteredSize;
  const std::uint8_t* deflated = nullptr;
  std::size_t idatSize = 0;
  if (runs) {
    runsDeflated_.clear();
    if (!RunDeflateZlib({filtered, filteredSize}, runsDeflated_))
      return tooLarge();
    deflated = runsDeflated_.data();
    idatSize = runsDeflated_.size();
    if (idatSize > std::numeric_limits<std::int32_t>::max())
      return tooLarge();
  } else {
    const std::size_t idatBound = BusyBound(filteredSize);
    if (idatBound > std::numeric_limits<std::int32_t>::max())
      return tooLarge();
    std::uint8_t* const out = deflated_.Reserve(idatBound);
    if (!compressors_->busy) {
      compressors_->busy = std::make_unique_for_overwrite<isal_zstream>();
      compressors_->busyLevel = std::make_unique_for_overwrite<std::uint8_t[]>(kBusyLevelBuffer);
    }
    // igzip's init leaves parts of its state and its level's buffer as they
    // were (whether that buffer is set up, for one), and its output then
    // depends on them: both start from nothing for every picture, so that
    // a file depends on its picture alone (a few microseconds).
    isal_zstream& stream = *compressors_->busy;
    std::memset(&stream, 0, sizeof stream);
    std::memset(compressors_->busyLevel.get(), 0, kBusyLevelBuffer);
    isal_deflate_stateless_init(&stream);
    stream.level = kBusyLevel;
    stream.level_buf = compressors_->busyLevel.get();
    stream.level_buf_size = kBusyLevelBuffer;
    stream.gzip_flag = IGZIP_ZLIB;
    stream.flush = NO_FLUSH;
    stream.end_of_stream = 1;
    stream.next_in = const_cast<std::uint8_t*>(filtered);
    stream.avail_in = static_cast<std::uint32_t>(filteredSize);
    stream.next_out = out;
    stream.avail_out = static_cast<std::uint32_t>(idatBound);
    // Anything but a whole stream written counts as a failure below.
    if (isal_deflate_stateless(&stream) == COMP_OK && stream.avail_in == 0)
      idatSize = stream.total_out;
    deflated = out;
  }
  if (idatSize == 0)
    return Error{"PNG: compression failed"};

  std::vector<std::uint8_t> png(kSignature.size() + 3 * kChunkOverhead + kIhdrSize + idatSize);
  std::uint8_t* file = png.data();
  std::memcpy(file, kSignature.data(), kSignature.size());
  file += kSignature.size();

  std::uint8_t* ihdr = file + 8;
  PutBigEndian32(ihdr, width);
  PutBigEndian32(ihdr + 4, height);
  ihdr[8] = 8;   // bits per channel
  ihdr[9] = 6;   // colour type: RGBA
  ihdr[10] = 0;  // deflate
  ihdr[11] = 0;  // adaptive filtering, the only method there is
  ihdr[12] = 0;  // not interlaced
  file = FinishChunk(file, "IHDR", kIhdrSize);

  std::memcpy(file + 8, deflated, idatSize);
  file = FinishChunk(file, "IDAT", idatSize);
  FinishChunk(file, "IEND", 0);
  return png;
}

Result<std::vector<std::uint8_t>> EncodePng(const Texture& texture) {
  PngEncoder encoder;
  return encoder.Encode(texture);
}

}  // namespace wardlux::engine
