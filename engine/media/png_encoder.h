#pragma once
// PNG encoding of a texture: RGBA with 8 bits per channel, the top row first
// as the format wants. The template bake encodes a 585 x 559 picture inside
// one frame on the main thread, so the encoder is made for that: files at
// most a few per cent larger than libpng's at its default settings (most
// smaller), in a few milliseconds.
//
// A PngEncoder keeps its compressors and buffers between pictures: the
// first picture of a size pays for the memory (and the kernel's faulting
// in of fresh pages), later ones reuse it. EncodePng is a one-off encoder.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/png_row_filters.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

class PngEncoder {
 public:
  PngEncoder();
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  Result<std::vector<std::uint8_t>> Encode(const Texture& texture);

 private:
  struct Compressors;

  // Encode's work; a failed allocation throws std::bad_alloc.
  Result<std::vector<std::uint8_t>> EncodeRows(const Texture& texture);

  // Bytes written before they are read, so never cleared: clearing the
  // compressor's whole bound would touch memory (each page faulted in on a
  // first picture) that a small file never uses.
  struct Scratch {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;

    // At least `wanted` bytes; what they held is lost when they grow.
    std::uint8_t* Reserve(std::size_t wanted);
  };

  std::unique_ptr<Compressors> compressors_;
  PngRowFilter rowFilter_;
  std::vector<std::uint8_t> zeroRow_;
  Scratch filtered_;
  Scratch deflated_;
  std::vector<std::uint8_t> runsDeflated_;
};

Result<std::vector<std::uint8_t>> EncodePng(const Texture& texture);

}  // namespace wardlux::engine
