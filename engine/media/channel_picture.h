#pragma once
// One channel of a picture: what a mask is read for. A mask read as one
// channel holds a quarter of the memory of its RGBA texture.

#include <cstdint>
#include <vector>

#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

// Bottom row first like a texture's pixels: (x, y) is at y * width + x.
struct ChannelPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

// The red of every pixel.
Result<ChannelPicture> RedChannel(const Texture& texture);

}  // namespace wardlux::engine
