#pragma once
// PNG decoding. Every PNG colour type, bit depth, palette, transparency
// chunk and interlace comes out as RGBA with 8 bits per channel, bottom row
// first. Checksums are enforced: a chunk with a wrong CRC, a truncated file
// or short image data is an error, never a half picture. Plain files kept
// whole take a quick reader of our own (plain_png_decoder.h); every other
// file, and every file it declines, is read by libpng.

#include <cstdint>
#include <span>

#include "engine/core/result.h"
#include "engine/media/picture_fit.h"
#include "engine/media/picture_limits.h"
#include "engine/media/plain_png_decoder.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

bool HasPngSignature(std::span<const std::uint8_t> bytes);

// `fit` shrinks the picture as it is decoded; by default it is kept whole.
Result<TexturePtr> DecodePng(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                             const PictureFit& fit = {});

// The red channel alone, as the red of DecodePng's pixels.
Result<ChannelPicture> DecodePngRed(std::span<const std::uint8_t> bytes,
                                    const PictureLimits& limits);

// libpng alone, whatever the file: what DecodePng falls back on.
Result<TexturePtr> DecodePngWithLibpng(std::span<const std::uint8_t> bytes,
                                       const PictureLimits& limits, const PictureFit& fit = {});

}  // namespace wardlux::engine
