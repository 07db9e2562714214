/*
 * Copies each pixel's red value in the texture's own order, so an index means the same pixel in
 * both, and turns a failed allocation during the copy into an error result.
 */
#include "engine/media/channel_picture.h"

#include <new>
#include <string>

namespace wardlux::engine {

Result<ChannelPicture> RedChannel(const Texture& texture) {
  try {
    ChannelPicture picture{texture.Width(), texture.Height(), {}};
    // Reserving one value per pixel up front keeps the appends below from reallocating.
    picture.values.reserve(texture.Pixels().size());
    for (Color32 pixel : texture.Pixels())
      picture.values.push_back(pixel.r);
    return picture;
  } catch (const std::bad_alloc&) {
    return Error{"out of memory for the red of a " + std::to_string(texture.Width()) + " x " +
                 std::to_string(texture.Height()) + " picture"};
  }
}

}  // namespace wardlux::engine
