#pragma once
// A quick PNG reader for the plain case: 8 bits a sample, not interlaced,
// grey, grey and alpha, RGB or RGBA, no transparency chunk, the image data
// in one run of IDAT chunks. Our own pictures (the editor's template, mask
// and fills, every bake) are such files. The image data is inflated by
// libdeflate in one call and the rows are reconstructed in place, in the
// memory the pixels end up in, so a picture costs no more memory than its
// pixels.
//
// Anything else is declined, not decoded: another format variant, a chunk
// that may change the pixels, a wrong checksum, a truncated or damaged file,
// image data that inflates to more or less than the rows. The error says
// why; DecodePng then hands the file to libpng, whose reading (and whose
// message for a damaged file) stands. The reader never reads outside
// `bytes`. One difference from libpng remains: a few malformed compressed
// streams that zlib refuses, libdeflate still inflates, and when they give
// exactly the rows with the right Adler-32 checksum, the picture is read.

#include <cstdint>
#include <span>

#include "engine/core/result.h"
#include "engine/media/channel_picture.h"
#include "engine/media/picture_limits.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

// RGBA with 8 bits a channel, bottom row first, as libpng's reading of the
// same file gives.
Result<TexturePtr> DecodePlainPng(std::span<const std::uint8_t> bytes, const PictureLimits& limits);

// The red channel alone (the grey of a grey file): what a mask is read for.
Result<ChannelPicture> DecodePlainPngRed(std::span<const std::uint8_t> bytes,
                                         const PictureLimits& limits);

}  // namespace wardlux::engine
