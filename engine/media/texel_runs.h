#pragma once
// Where a picture is one colour along its rows: for every texel, how many
// texels from it to the right (itself included) have its colour. With it a
// reader tells in one look-up whether a stretch of a row is uniform, which
// lets the painter fill the pixels that read only such stretches instead of
// sampling each one. Runs are stored as bytes, capped at 255; a longer
// stretch is walked in steps of 254, each step overlapping the last texel
// of the one before, so it costs a look-up per 254 texels.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/color32.h"

namespace wardlux::engine {

class TexelRuns {
 public:
  // `pixels` holds `height` rows of `width` texels. The storage is kept, so
  // rebuilding after a change of the same picture allocates nothing.
  void Build(std::span<const Color32> pixels, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Whether texels x0 to x1 (both included, x0 <= x1) of row y all have one
  // colour. The texels must lie inside the picture.
  bool RowIsUniform(int y, int x0, int x1) const {
    std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x0);
    int remaining = x1 - x0 + 1;
    for (;;) {
      const int run = runs_[at];
      if (run >= remaining)
        return true;
      if (run < kMaxRun)
        return false;
      at += kMaxRun - 1;
      remaining -= kMaxRun - 1;
    }
  }

 private:
  static constexpr int kMaxRun = 255;

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> runs_;
};

}  // namespace wardlux::engine
