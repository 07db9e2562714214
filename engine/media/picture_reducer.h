#pragma once
// Shrinks a picture by a whole factor while its rows stream in, so that a
// decoder can reduce a large picture without ever holding it whole: each
// factor x factor block becomes one pixel, the area average of the block
// (the blocks on the right and bottom edges may be smaller). Colours are
// averaged by their alpha, so the colour of transparent pixels does not
// bleed into the visible ones beside them.
//
//   PictureReducer reducer(4096, 4096, 27);   // after Allocate()
//   for each row, top row first: reducer.AddRow(rgba);
//   TexturePtr small = reducer.TakeTexture();  // 152 x 152

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/color32.h"
#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

class PictureReducer {
 public:
  // Sizes must be positive, the factor at least 1.
  PictureReducer(int sourceWidth, int sourceHeight, int factor);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Makes room for the sums and the result; the only step that allocates,
  // so that AddRow can run where nothing may throw. False when out of
  // memory.
  bool Allocate();
  // The next row of the source, top row first: sourceWidth RGBA texels, 8
  // bits per channel. Allocates nothing and never throws.
  void AddRow(const std::uint8_t* rgba);
  // Once every row has been added: the reduced picture, bottom row first as
  // textures are.
  Result<TexturePtr> TakeTexture();

  // A whole picture already in memory, bottom row first.
  static Result<TexturePtr> Reduce(std::span<const Color32> pixels, int width, int height,
                                   int factor);

 private:
  void EmitRow();

  int sourceWidth_;
  int factor_;
  int width_;
  int height_;
  // Per reduced column: red, green and blue times alpha, then alpha.
  std::vector<std::uint64_t> sums_;
  std::vector<Color32> pixels_;
  int rowsInBlock_ = 0;
  // Reduced rows finished so far, counted from the top.
  int rowsDone_ = 0;
};

}  // namespace wardlux::engine
