// Feeds arbitrary bytes to the picture decoder, as a hostile server could.
// A picture that decodes must also survive a trip through our encoder and
// back unchanged, which puts the encoder under the same pressure. The same
// bytes decoded for a small shown size go through the streaming reduction,
// which must keep under twice the shown size. Our quick reader of plain PNG
// files must agree with libpng on every file it reads (the same pixels,
// unless libpng refuses a stream only zlib finds malformed), and a mask
// read as its red alone must be the red of the whole picture.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/media/picture_decoder.h"
#include "engine/media/plain_png_decoder.h"
#include "engine/media/png_decoder.h"
#include "engine/media/png_encoder.h"

namespace {

// Small enough that the fuzzer spends its time on parsing, not on pixels.
constexpr wardlux::engine::PictureLimits kLimits{.maxPixels = 1 << 18};
constexpr wardlux::engine::PictureFit kShown{.width = 7, .height = 5};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  wardlux::engine::Result<wardlux::engine::TexturePtr> decoded =
      wardlux::engine::DecodePicture(bytes, kLimits);
  wardlux::engine::Result<wardlux::engine::TexturePtr> reduced =
      wardlux::engine::DecodePicture(bytes, kLimits, kShown);
  // A picture small enough to be kept whole is no larger than it is; any
  // other comes out under twice the shown size.
  if (reduced.Ok() && decoded.Ok() &&
      ((*reduced)->Width() > std::max(2 * kShown.width, (*decoded)->Width()) ||
       (*reduced)->Height() > std::max(2 * kShown.height, (*decoded)->Height()))) {
    __builtin_trap();
  }
  const wardlux::engine::Result<wardlux::engine::TexturePtr> plain =
      wardlux::engine::DecodePlainPng(bytes, kLimits);
  if (plain.Ok()) {
    const wardlux::engine::Result<wardlux::engine::TexturePtr> libpng =
        wardlux::engine::DecodePngWithLibpng(bytes, kLimits);
    if (!decoded.Ok() ||
        (libpng.Ok() && !std::equal((*plain)->Pixels().begin(), (*plain)->Pixels().end(),
                                    (*libpng)->Pixels().begin(), (*libpng)->Pixels().end()))) {
      __builtin_trap();
    }
  }
  const wardlux::engine::Result<wardlux::engine::ChannelPicture> red =
      wardlux::engine::DecodePictureRed(bytes, kLimits);
  if (red.Ok() != decoded.Ok()) {
    __builtin_trap();
  }
  if (red.Ok()) {
    const auto pixels = (*decoded)->Pixels();
    if (red->values.size() != pixels.size() ||
        !std::equal(
            pixels.begin(), pixels.end(), red->values.begin(),
            [](wardlux::engine::Color32 pixel, std::uint8_t value) { return pixel.r == value; })) {
      __builtin_trap();
    }
  }
  if (!decoded.Ok()) {
    if (decoded.ErrorMessage().empty()) {
      __builtin_trap();
    }
    return 0;
  }
  const wardlux::engine::Texture& texture = **decoded;
  if (static_cast<std::uint64_t>(texture.Width()) * texture.Height() > kLimits.maxPixels) {
    __builtin_trap();
  }
  wardlux::engine::Result<std::vector<std::uint8_t>> png = wardlux::engine::EncodePng(texture);
  if (!png.Ok()) {
    __builtin_trap();
  }
  wardlux::engine::Result<wardlux::engine::TexturePtr> again =
      wardlux::engine::DecodePicture(*png, kLimits);
  if (!again.Ok() || (*again)->Width() != texture.Width() ||
      (*again)->Height() != texture.Height() ||
      !std::equal(texture.Pixels().begin(), texture.Pixels().end(), (*again)->Pixels().begin())) {
    __builtin_trap();
  }
  return 0;
}
