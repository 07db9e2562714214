// The texture's rows, top row first (the texture keeps its bottom row
// first), written by the tests' libpng writer.

#include "bench/media/libpng_encoder.h"

#include <png.h>

#include "tests/support/libpng_writer.h"

namespace wardlux::bench {

std::vector<std::uint8_t> EncodePngWithLibpng(const engine::Texture& texture, int level,
                                              LibpngFilters filters) {
  const int height = texture.Height();
  const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
  const auto* pixels = reinterpret_cast<const std::uint8_t*>(texture.Pixels().data());
  testing::LibpngImage image;
  image.width = texture.Width();
  image.height = height;
  image.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  for (int row = 0; row < height; ++row) {
    image.rows.push_back(pixels + (height - 1 - row) * rowBytes);
  }
  image.compressionLevel = level;
  if (filters == LibpngFilters::kUpOnly)
    image.filters = PNG_FILTER_UP;
  return testing::WriteWithLibpng(image);
}

}  // namespace wardlux::bench
