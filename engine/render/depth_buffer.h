#pragma once
// Depth per pixel for the 3D pass: 0 at a camera's near plane, 1 at its far
// plane. Rows are indexed from the bottom like the painter's screen rows.
//
// A frame's meshes cover a small part of a phone's screen (the editor's
// avatar, a tenth of it), and clearing every depth of a 1080 x 2400 screen
// for each camera costs as much as drawing them. So the buffer remembers
// the box that writes have touched since it was last cleared, and the next
// clear to the same depth resets only that box. Whoever writes depths
// through Row says where with MarkWritten.

#include <algorithm>
#include <vector>

namespace wardlux::engine {

class DepthBuffer {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Keeps the storage when shrinking, like the framebuffer. The depths are
  // undefined after a change of size until the next Clear.
  void Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_)
      return;
    width_ = width;
    height_ = height;
    std::size_t count = static_cast<std::size_t>(width_) * height_;
    if (depths_.size() < count)
      depths_.resize(count);
    cleared_ = false;
  }
  void Clear(float depth = 1.0f) {
    if (!cleared_ || depth != clearedTo_) {
      std::fill(depths_.begin(), depths_.begin() + static_cast<std::ptrdiff_t>(width_) * height_,
                depth);
    } else {
      for (int y = writtenY0_; y < writtenY1_; ++y)
        std::fill(Row(y) + writtenX0_, Row(y) + writtenX1_, depth);
    }
    cleared_ = true;
    clearedTo_ = depth;
    writtenX0_ = writtenY0_ = 0;
    writtenX1_ = writtenY1_ = 0;
  }
  float* Row(int y) { return depths_.data() + static_cast<std::size_t>(y) * width_; }
  float At(int x, int y) const { return depths_[static_cast<std::size_t>(y) * width_ + x]; }

  // Depths in rows y0 to y1 - 1, columns x0 to x1 - 1, may have been
  // written; the box is kept inside the buffer.
  void MarkWritten(int x0, int x1, int y0, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    if (x0 >= x1 || y0 >= y1)
      return;
    if (writtenX0_ >= writtenX1_) {
      writtenX0_ = x0;
      writtenX1_ = x1;
      writtenY0_ = y0;
      writtenY1_ = y1;
      return;
    }
    writtenX0_ = std::min(writtenX0_, x0);
    writtenX1_ = std::max(writtenX1_, x1);
    writtenY0_ = std::min(writtenY0_, y0);
    writtenY1_ = std::max(writtenY1_, y1);
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<float> depths_;
  // Whether every depth holds `clearedTo_` but for those in the written box.
  bool cleared_ = false;
  float clearedTo_ = 1.0f;
  int writtenX0_ = 0;
  int writtenX1_ = 0;
  int writtenY0_ = 0;
  int writtenY1_ = 0;
};

}  // namespace wardlux::engine
