#pragma once
// PNG encoding of a texture: RGBA with 8 bits per channel, the top row first
// as the format wants. The template bake encodes a 585 x 559 picture inside
// one frame on the main thread, so the encoder is made for that: files no
// larger than libpng's at its default settings, in a few milliseconds.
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

  std::unique_ptr<Compressors> compressors_;
  PngRowFilter rowFilter_;
  std::vector<std::uint8_t> zeroRow_;
  std::vector<std::uint8_t> filtered_;
  std::vector<std::uint8_t> deflated_;
};

Result<std::vector<std::uint8_t>> EncodePng(const Texture& texture);

}  // namespace wardlux::engine
