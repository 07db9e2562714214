#pragma once
// PNG files written by libpng itself, the reference implementation: the
// media tests decode files made this way rather than by our own encoder,
// and the media bench measures our encoder against it. The caller packs the
// rows in the file's own sample format.

#include <cstdint>
#include <optional>
#include <vector>

namespace wardlux::testing {

struct LibpngImage {
  int width = 0;
  int height = 0;
  int colorType = 0;  // PNG_COLOR_TYPE_...
  int bitDepth = 8;
  bool interlaced = false;
  // One pointer per row, top row first, each to the row as the file stores
  // it (16-bit samples in network byte order). libpng only reads them.
  std::vector<const std::uint8_t*> rows;
  // RGB triples, for palette pictures.
  std::vector<std::uint8_t> palette;
  // Palette alphas, or the one transparent grey or RGB value.
  std::vector<std::uint8_t> paletteAlpha;
  std::vector<std::uint16_t> transparentColor;
  // libpng's own choices unless set: the zlib level, and the row filters it
  // may pick from (PNG_FILTER_... flags).
  std::optional<int> compressionLevel;
  std::optional<int> filters;
};

// The file's bytes; empty when libpng fails.
std::vector<std::uint8_t> WriteWithLibpng(const LibpngImage& image);

}  // namespace wardlux::testing
