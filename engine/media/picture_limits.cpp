// The size check shared by the PNG and JPEG decoders.

#include "engine/media/picture_limits.h"

#include <algorithm>
#include <string>

#include "engine/media/texture.h"

namespace wardlux::engine {

Status CheckPictureSize(std::string_view format, std::uint64_t width, std::uint64_t height,
                        const PictureLimits& limits) {
  std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width == 0 || height == 0) {
    return Error{std::string(format) + ": picture is " + size + " pixels, an empty size"};
  }
  std::uint64_t limit = std::min(limits.maxPixels, static_cast<std::uint64_t>(Texture::kMaxPixels));
  // The side checks come first so that the product cannot overflow.
  if (width > limit || height > limit || width * height > limit) {
    return Error{std::string(format) + ": picture is " + size + " pixels, over the limit of " +
                 std::to_string(limit)};
  }
  return Status::Success();
}

}  // namespace wardlux::engine
