#pragma once
// PNG encoding through libpng, kept only as the yardstick for our own
// encoder: the same RGBA texture, top row first, at a chosen zlib level and
// row filter policy.

#include <cstdint>
#include <vector>

#include "engine/media/texture.h"

namespace wardlux::bench {

enum class LibpngFilters {
  // libpng's own choice: for RGBA it tries every filter on every row and
  // keeps the one whose output looks smallest.
  kDefault,
  // The Up filter on every row, as our encoder does.
  kUpOnly,
};

// Empty on failure.
std::vector<std::uint8_t> EncodePngWithLibpng(const engine::Texture& texture, int level,
                                              LibpngFilters filters);

}  // namespace wardlux::bench
