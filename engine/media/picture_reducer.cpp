// Area averaging of whole blocks, one source row at a time.

#include "engine/media/picture_reducer.h"

#include <algorithm>
#include <new>
#include <utility>

namespace wardlux::engine {

// Sizes round up so that a partial block at the edge still gets a pixel: 10 columns by a factor of
// 4 give 3. The sizes are worked out from factor_, which must therefore be declared before them.
PictureReducer::PictureReducer(int sourceWidth, int sourceHeight, int factor)
    : sourceWidth_(sourceWidth),
      factor_(std::max(factor, 1)),
      width_((sourceWidth + factor_ - 1) / factor_),
      height_((sourceHeight + factor_ - 1) / factor_) {}

// Must succeed before the first AddRow, which writes into the sums set up here.
bool PictureReducer::Allocate() {
  try {
    sums_.assign(static_cast<std::size_t>(width_) * 4, 0);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// Takes source rows from the top down, each of sourceWidth_ RGBA texels. Rows after the last
// finished block are ignored.
void PictureReducer::AddRow(const std::uint8_t* rgba) {
  if (rowsDone_ >= height_)
    return;
  std::uint64_t* sums = sums_.data();
  for (int x0 = 0; x0 < sourceWidth_; x0 += factor_, sums += 4) {
    const int x1 = std::min(x0 + factor_, sourceWidth_);
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    std::uint64_t alpha = 0;
    for (const std::uint8_t* texel = rgba + std::size_t{4} * static_cast<std::size_t>(x0);
         texel < rgba + std::size_t{4} * static_cast<std::size_t>(x1); texel += 4) {
      const std::uint32_t a = texel[3];
      // Colours are weighted by alpha so that clear texels do not tint the result. An opaque red
      // texel beside a clear green one averages to pure red with alpha 128.
      red += texel[0] * a;
      green += texel[1] * a;
      blue += texel[2] * a;
      alpha += a;
    }
    sums[0] += red;
    sums[1] += green;
    sums[2] += blue;
    sums[3] += alpha;
  }
  if (++rowsInBlock_ == factor_)
    EmitRow();
}

void PictureReducer::EmitRow() {
  // Rows arrive top first but the texture keeps its bottom row first, so the output is filled from
  // its last row back.
  const int y = height_ - 1 - rowsDone_;
  Color32* out = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  std::uint64_t* sums = sums_.data();
  for (int x = 0; x < width_; ++x, sums += 4) {
    // The last block may be narrower: with 10 columns and a factor of 4, block 2 has only 2.
    const int columns = std::min(factor_, sourceWidth_ - x * factor_);
    const std::uint64_t count =
        static_cast<std::uint64_t>(columns) * static_cast<std::uint64_t>(rowsInBlock_);
    const std::uint64_t alpha = sums[3];
    Color32 pixel{0, 0, 0, static_cast<std::uint8_t>((alpha + count / 2) / count)};
    // A fully clear block stays black, as there is no alpha to divide by.
    if (alpha > 0) {
      pixel.r = static_cast<std::uint8_t>((sums[0] + alpha / 2) / alpha);
      pixel.g = static_cast<std::uint8_t>((sums[1] + alpha / 2) / alpha);
      pixel.b = static_cast<std::uint8_t>((sums[2] + alpha / 2) / alpha);
    }
    out[x] = pixel;
    sums[0] = sums[1] = sums[2] = sums[3] = 0;
  }
  rowsInBlock_ = 0;
  ++rowsDone_;
}

Result<TexturePtr> PictureReducer::TakeTexture() {
  // The last block of rows is short when the factor does not divide the
  // height.
  if (rowsInBlock_ > 0)
    EmitRow();
  // Too few rows were added, so part of the output was never filled.
  if (rowsDone_ != height_)
    return Error{"the picture ended before all of its rows were reduced"};
  return Texture::FromPixels(width_, height_, std::move(pixels_));
}

Result<TexturePtr> PictureReducer::Reduce(std::span<const Color32> pixels, int width, int height,
                                          int factor) {
  PictureReducer reducer(width, height, factor);
  if (!reducer.Allocate())
    return Error{"out of memory for a reduced picture"};
  // The source has its bottom row first, so it is walked backwards to give AddRow the top row
  // first.
  for (int row = height - 1; row >= 0; --row) {
    reducer.AddRow(reinterpret_cast<const std::uint8_t*>(
        pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width)));
  }
  return reducer.TakeTexture();
}

}  // namespace wardlux::engine
