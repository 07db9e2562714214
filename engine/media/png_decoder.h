#pragma once
// PNG decoding with libpng. Every PNG colour type, bit depth, palette,
// transparency chunk and interlace comes out as RGBA with 8 bits per channel,
// bottom row first. Checksums are enforced: a chunk with a wrong CRC, a
// truncated file or short image data is an error, never a half picture.

#include <cstdint>
#include <span>

#include "engine/core/result.h"
#include "engine/media/picture_fit.h"
#include "engine/media/picture_limits.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

bool HasPngSignature(std::span<const std::uint8_t> bytes);

// `fit` shrinks the picture as it is decoded; by default it is kept whole.
Result<TexturePtr> DecodePng(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                             const PictureFit& fit = {});

}  // namespace wardlux::engine
