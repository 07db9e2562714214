#pragma once
// The size a picture will be shown at, so that decoding it keeps no more
// pixels than the screen can use. A picture shown at 150 x 150 costs the
// same whether the server sends it at 150 or 4096 pixels square: it is
// shrunk by the largest whole factor that keeps it at least as large as it
// is shown, which leaves it under twice that size. A smaller picture is
// kept as it is, never enlarged.
//
// The default, no size, keeps the picture whole: pictures that are saved
// rather than shown keep their own size.

#include <cstdint>

namespace wardlux::engine {

struct PictureFit {
  // In screen pixels; zero or less in either means the whole picture.
  int width = 0;
  int height = 0;

  bool KeepsWholePicture() const { return width <= 0 || height <= 0; }
};

// The factor a width x height picture is divided by for `fit`: 1 keeps it
// whole. Where the picture's shape differs from the shown one, the factor
// also keeps the other side under twice its shown size.
int ReductionFactor(std::uint64_t width, std::uint64_t height, const PictureFit& fit);

}  // namespace wardlux::engine
