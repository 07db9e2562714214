// TurboJPEG decoding: the header first, for the size check, then the pixels.
// A picture for a smaller shown size is decoded at 1/2, 1/4 or 1/8 scale by
// the decoder itself, which skips most of the work and never holds the
// whole picture, then reduced the rest of the way.

#include "engine/media/jpeg_decoder.h"

#include <turbojpeg.h>

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/picture_reducer.h"

namespace wardlux::engine {
namespace {

// TurboJPEG takes sizes as unsigned long.
static_assert(sizeof(unsigned long) >= sizeof(std::size_t));

struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using JpegHandle = std::unique_ptr<void, HandleCloser>;

Error JpegError(tjhandle handle) {
  std::string_view text = tjGetErrorStr2(handle);
  // libjpeg's own words for a file that ends early.
  if (text.find("Premature end") != std::string_view::npos) {
    return Error{"JPEG: truncated data"};
  }
  return Error{"JPEG: " + std::string(text)};
}

// The largest of TurboJPEG's power-of-two reductions that is no more than
// `factor`, so the decoded picture is still no smaller than the fit wants.
int DecoderDivisor(int factor) {
  for (int divisor : {8, 4, 2}) {
    if (divisor <= factor)
      return divisor;
  }
  return 1;
}

}  // namespace

bool HasJpegSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Result<TexturePtr> DecodeJpeg(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                              const PictureFit& fit) {
  if (!HasJpegSignature(bytes)) {
    return Error{"JPEG: no JPEG signature"};
  }
  JpegHandle handle(tjInitDecompress());
  if (!handle) {
    return Error{"JPEG: cannot start the decoder"};
  }
  auto* data = const_cast<unsigned char*>(bytes.data());
  auto size = static_cast<unsigned long>(bytes.size());

  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorspace = 0;
  if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling, &colorspace) !=
      0) {
    return JpegError(handle.get());
  }
  // TurboJPEG accepts a stream that ends before any frame header as tables
  // only, and reports a zero size for it.
  if (width == 0 && height == 0) {
    return Error{"JPEG: truncated data, no frame header"};
  }
  if (width < 0 || height < 0) {
    return Error{"JPEG: the header gives a negative size"};
  }
  if (Status check = CheckPictureSize("JPEG", static_cast<std::uint64_t>(width),
                                      static_cast<std::uint64_t>(height), limits);
      !check) {
    return check.GetError();
  }

  const int divisor = DecoderDivisor(
      ReductionFactor(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height), fit));
  const tjscalingfactor scale{1, divisor};
  const int scaledWidth = TJSCALED(width, scale);
  const int scaledHeight = TJSCALED(height, scale);

  std::vector<Color32> pixels;
  try {
    pixels.resize(static_cast<std::size_t>(scaledWidth) * static_cast<std::size_t>(scaledHeight));
  } catch (const std::bad_alloc&) {
    return Error{"JPEG: out of memory for a " + std::to_string(width) + " x " +
                 std::to_string(height) + " picture"};
  }
  // Bottom-up output matches the textures' row order; the scan limit stops
  // progressive files built to take minutes over a small picture.
  int flags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
  if (tjDecompress2(handle.get(), data, size, reinterpret_cast<unsigned char*>(pixels.data()),
                    scaledWidth, 0, scaledHeight, TJPF_RGBA, flags) != 0) {
    return JpegError(handle.get());
  }
  const int rest = ReductionFactor(static_cast<std::uint64_t>(scaledWidth),
                                   static_cast<std::uint64_t>(scaledHeight), fit);
  if (rest > 1) {
    return PictureReducer::Reduce(pixels, scaledWidth, scaledHeight, rest);
  }
  return Texture::FromPixels(scaledWidth, scaledHeight, std::move(pixels));
}

}  // namespace wardlux::engine
