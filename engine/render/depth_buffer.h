#pragma once
// Depth per pixel for the 3D pass: 0 at a camera's near plane, 1 at its far
// plane. Rows are indexed from the bottom like the painter's screen rows.

#include <algorithm>
#include <vector>

namespace wardlux::engine {

class DepthBuffer {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Keeps the storage when shrinking, like the framebuffer.
  void Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    std::size_t count = static_cast<std::size_t>(width_) * height_;
    if (depths_.size() < count)
      depths_.resize(count);
  }
  void Clear(float depth = 1.0f) {
    std::fill(depths_.begin(), depths_.begin() + static_cast<std::ptrdiff_t>(width_) * height_,
              depth);
  }
  float* Row(int y) { return depths_.data() + static_cast<std::size_t>(y) * width_; }
  float At(int x, int y) const { return depths_[static_cast<std::size_t>(y) * width_ + x]; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<float> depths_;
};

}  // namespace wardlux::engine
