#pragma once
// The picture a frame is drawn into: RGBA pixels with 8 bits per channel,
// stored with the top row first so that the same bytes can be uploaded to a
// window texture or written as PNG rows without a copy. Drawing code thinks
// in screen coordinates with the origin at the lower-left corner, so the
// pixel accessors here take (x, y) with y counting rows from the bottom, and
// only Row() speaks in storage order.
//
// Every access that can change the pixels moves the revision on, so a
// renderer that left a frame here can tell whether it still holds that
// frame when it draws the next one.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/color32.h"

namespace wardlux::engine {

class Framebuffer {
 public:
  Framebuffer() = default;
  Framebuffer(int width, int height, Color32 fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Changes the size; the pixels are then undefined until the next Clear.
  // Growing keeps the storage for later shrinking, so a window that is
  // resized back and forth allocates once.
  void Resize(int width, int height);
  void Clear(Color32 color);
  // Clears screen rows y0 to y1 - 1 (counted from the bottom), kept inside
  // the frame.
  void ClearScreenRows(int y0, int y1, Color32 color);

  // (x, y) with y from the bottom row. Reads outside give transparent
  // black and writes outside change nothing.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // One row in storage order: `rowFromTop` 0 is the top row of the picture.
  std::span<Color32> Row(int rowFromTop) {
    ++revision_;
    return {pixels_.data() + static_cast<std::size_t>(rowFromTop) * width_,
            static_cast<std::size_t>(width_)};
  }
  std::span<const Color32> Row(int rowFromTop) const {
    return {pixels_.data() + static_cast<std::size_t>(rowFromTop) * width_,
            static_cast<std::size_t>(width_)};
  }
  // The row that holds screen row `y` (counted from the bottom).
  Color32* ScreenRow(int y) {
    ++revision_;
    return pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * width_;
  }

  // All pixels, top row first; width x height of them.
  std::span<const Color32> Pixels() const {
    return {pixels_.data(), static_cast<std::size_t>(width_) * height_};
  }
  std::span<Color32> MutablePixels() {
    ++revision_;
    return {pixels_.data(), static_cast<std::size_t>(width_) * height_};
  }
  // Bytes per row, for texture uploads.
  int Pitch() const { return width_ * 4; }

  // Goes up with every change of the size or the pixels, and with every
  // hand-out of pixels to write.
  std::uint64_t Revision() const { return revision_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
  std::uint64_t revision_ = 0;
};

}  // namespace wardlux::engine
