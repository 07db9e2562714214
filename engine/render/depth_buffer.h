#pragma once
// Depth per pixel for the 3D pass: 0 at a camera's near plane, 1 at its far
// plane. Rows are indexed from the bottom like the painter's screen rows.
//
// A frame's meshes cover a small part of a phone's screen (the editor's
// avatar, a tenth of it), and clearing every depth of a 1080 x 2400 screen
// for each camera costs as much as drawing them. So the buffer remembers
// what writes have touched in each row since it was last cleared, and the
// next clear to the same depth resets only that. Whoever writes depths
// through Row says where with MarkRowWritten.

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
    written_.assign(static_cast<std::size_t>(height_), Span{});
    writtenY0_ = writtenY1_ = 0;
    cleared_ = false;
  }
  void Clear(float depth = 1.0f) {
    if (!cleared_ || depth != clearedTo_) {
      std::fill(depths_.begin(), depths_.begin() + static_cast<std::ptrdiff_t>(width_) * height_,
                depth);
      std::fill(written_.begin(), written_.end(), Span{});
    } else {
      for (int y = writtenY0_; y < writtenY1_; ++y) {
        Span& span = written_[static_cast<std::size_t>(y)];
        if (span.x0 < span.x1)
          std::fill(Row(y) + span.x0, Row(y) + span.x1, depth);
        span = {};
      }
    }
    cleared_ = true;
    clearedTo_ = depth;
    writtenY0_ = writtenY1_ = 0;
  }
  float* Row(int y) { return depths_.data() + static_cast<std::size_t>(y) * width_; }
  float At(int x, int y) const { return depths_[static_cast<std::size_t>(y) * width_ + x]; }

  // Depths in row y, columns x0 to x1 - 1, may have been written; kept
  // inside the buffer. Kept row by row, since a frame's meshes (an avatar
  // on its round stand) fill little of the box around them.
  void MarkRowWritten(int y, int x0, int x1) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_);
    if (y < 0 || y >= height_ || x0 >= x1)
      return;
    Span& span = written_[static_cast<std::size_t>(y)];
    if (span.x0 >= span.x1) {
      span = {x0, x1};
    } else {
      span.x0 = std::min(span.x0, x0);
      span.x1 = std::max(span.x1, x1);
    }
    if (writtenY0_ >= writtenY1_) {
      writtenY0_ = y;
      writtenY1_ = y + 1;
    } else {
      writtenY0_ = std::min(writtenY0_, y);
      writtenY1_ = std::max(writtenY1_, y + 1);
    }
  }
  // The same for rows y0 to y1 - 1.
  void MarkWritten(int x0, int x1, int y0, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
      MarkRowWritten(y, x0, x1);
  }

 private:
  struct Span {
    int x0 = 0;
    int x1 = 0;
  };
  int width_ = 0;
  int height_ = 0;
  std::vector<float> depths_;
  // Whether every depth holds `clearedTo_` but for those in the written
  // spans, which lie in rows writtenY0_ to writtenY1_ - 1.
  bool cleared_ = false;
  float clearedTo_ = 1.0f;
  std::vector<Span> written_;
  int writtenY0_ = 0;
  int writtenY1_ = 0;
};

}  // namespace wardlux::engine
