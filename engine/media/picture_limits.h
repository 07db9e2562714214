#pragma once
// How large a picture from outside may be. Decoders read the size from the
// file's header and refuse a picture over the limit before they allocate
// anything for its pixels, so a few hostile bytes cannot claim gigabytes.

#include <cstdint>
#include <string_view>

#include "engine/core/result.h"

namespace wardlux::engine {

struct PictureLimits {
  // 4096 x 4096: well above any picture the content server publishes.
  static constexpr std::uint64_t kDefaultMaxPixels = 16777216;

  std::uint64_t maxPixels = kDefaultMaxPixels;
};

// Refuses a zero size and one over the limit (or over what a texture can
// hold); format names the decoder in the message ("PNG", "JPEG").
Status CheckPictureSize(std::string_view format, std::uint64_t width, std::uint64_t height,
                        const PictureLimits& limits);

}  // namespace wardlux::engine
