// Framebuffer storage and pixel access.

#include "engine/render/framebuffer.h"

#include <algorithm>

#include "engine/render/pixel_fill.h"

namespace wardlux::engine {

Framebuffer::Framebuffer(int width, int height, Color32 fill) {
  Resize(width, height);
  Clear(fill);
}

void Framebuffer::Resize(int width, int height) {
  ++revision_;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  std::size_t count = static_cast<std::size_t>(width_) * height_;
  if (pixels_.size() < count)
    pixels_.resize(count);
}

void Framebuffer::Clear(Color32 color) {
  std::span<Color32> pixels = MutablePixels();
  FillPixels(pixels.data(), pixels.size(), color);
}

void Framebuffer::ClearScreenRows(int y0, int y1, Color32 color) {
  y0 = std::max(y0, 0);
  y1 = std::min(y1, height_);
  if (y0 >= y1)
    return;
  // Screen rows run up from the bottom, storage rows down from the top, so
  // the top screen row of the range is the first in storage.
  FillPixels(ScreenRow(y1 - 1), static_cast<std::size_t>(y1 - y0) * width_, color);
}

Color32 Framebuffer::GetPixel(int x, int y) const {
  if (!Contains(x, y))
    return {};
  return pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
}

void Framebuffer::SetPixel(int x, int y, Color32 color) {
  if (!Contains(x, y))
    return;
  ++revision_;
  pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x] = color;
}

}  // namespace wardlux::engine
