#pragma once
// JPEG decoding with TurboJPEG into RGBA (alpha 255), bottom row first. Any
// warning from the decoder, such as a truncated file, is an error: a picture
// is either decoded whole or refused.

#include <cstdint>
#include <span>

#include "engine/core/result.h"
#include "engine/media/picture_fit.h"
#include "engine/media/picture_limits.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

bool HasJpegSignature(std::span<const std::uint8_t> bytes);

// `fit` shrinks the picture as it is decoded; by default it is kept whole.
Result<TexturePtr> DecodeJpeg(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                              const PictureFit& fit = {});

}  // namespace wardlux::engine
