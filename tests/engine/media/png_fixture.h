#pragma once
// Builds PNG files of every colour type, bit depth and interlace with libpng
// itself, so the decoder is tested on files written by the reference
// implementation rather than by our own encoder. Also chunk-level helpers for
// crafting damaged files.

#include <cstdint>
#include <string_view>
#include <vector>

namespace wardlux::testing {

struct PngFixture {
  int width = 0;
  int height = 0;
  int colorType = 0;  // PNG_COLOR_TYPE_...
  int bitDepth = 8;
  bool interlaced = false;
  // Sample values, top row first, one entry per channel of each pixel (for a
  // palette picture, one index per pixel); packing into the file's bit depth
  // is done here.
  std::vector<std::uint16_t> samples;
  // RGB triples, for palette pictures.
  std::vector<std::uint8_t> palette;
  // Palette alphas, or the one transparent grey or RGB value.
  std::vector<std::uint8_t> paletteAlpha;
  std::vector<std::uint16_t> transparentColor;
};

// Samples per pixel of a colour type (PNG_COLOR_TYPE_...), as the fixture's
// `samples` hold them.
int PngChannels(int colorType);

std::vector<std::uint8_t> WritePngWithLibpng(const PngFixture& fixture);

// A chunk with its length and CRC, ready to splice into a file.
std::vector<std::uint8_t> MakeChunk(std::string_view type, const std::vector<std::uint8_t>& data);

// The offset of the first chunk of this type, or 0 if there is none.
std::size_t FindChunk(const std::vector<std::uint8_t>& png, std::string_view type);

}  // namespace wardlux::testing
