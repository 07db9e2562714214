#pragma once
// Turns the bytes of a downloaded or stored picture into a texture. The
// format is recognised by its signature, not by a file name or a content
// type, since servers get those wrong.

#include <cstdint>
#include <span>

#include "engine/core/result.h"
#include "engine/media/channel_picture.h"
#include "engine/media/picture_fit.h"
#include "engine/media/picture_limits.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

// PNG or JPEG; anything else is an error that says so. A picture for a
// widget passes the size it is shown at as `fit` and comes out reduced to
// it (see picture_fit.h); the size limit applies to the picture as sent.
Result<TexturePtr> DecodePicture(std::span<const std::uint8_t> bytes,
                                 const PictureLimits& limits = {}, const PictureFit& fit = {});

// The red channel of the same picture, whole: a mask. A plain PNG is read
// straight into one channel, without its RGBA pixels.
Result<ChannelPicture> DecodePictureRed(std::span<const std::uint8_t> bytes,
                                        const PictureLimits& limits = {});

}  // namespace wardlux::engine
