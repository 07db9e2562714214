// Picks the decoder by the picture's signature.

#include "engine/media/picture_decoder.h"

#include "engine/media/jpeg_decoder.h"
#include "engine/media/png_decoder.h"

#include <string>

namespace wardlux::engine {

Result<TexturePtr> DecodePicture(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                                 const PictureFit& fit) {
  // Tested before the signatures so that an empty download is reported as empty, not as an unknown
  // format.
  if (bytes.empty()) {
    return Error{"picture data is empty"};
  }
  if (HasPngSignature(bytes)) {
    return DecodePng(bytes, limits, fit);
  }
  if (HasJpegSignature(bytes)) {
    return DecodeJpeg(bytes, limits, fit);
  }
  return Error{"unknown picture format: " + std::to_string(bytes.size()) +
               " bytes that are neither PNG nor JPEG"};
}

Result<ChannelPicture> DecodePictureRed(std::span<const std::uint8_t> bytes,
                                        const PictureLimits& limits) {
  // Data without a PNG signature goes through DecodePicture, which also supplies the errors for
  // empty or unknown data. No fit is passed there, so the mask keeps its full size.
  if (HasPngSignature(bytes))
    return DecodePngRed(bytes, limits);
  Result<TexturePtr> picture = DecodePicture(bytes, limits);
  if (!picture)
    return picture.GetError();
  return RedChannel(**picture);
}

}  // namespace wardlux::engine
