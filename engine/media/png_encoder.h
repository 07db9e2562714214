#pragma once
// PNG encoding of a texture: RGBA with 8 bits per channel, the top row first
// as the format wants. Tuned for speed over size, because the template bake
// encodes a 585 x 559 picture inside one frame on the main thread.

#include <cstdint>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

Result<std::vector<std::uint8_t>> EncodePng(const Texture& texture);

}  // namespace wardlux::engine
