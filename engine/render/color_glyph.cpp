/*
 * Resamples a colour bitmap by area: each output pixel maps back to a rectangle of the source, and
 * the texels under it are summed, weighted by the area they share with it. RowFromTop hides the
 * order in which rows are stored, so the loops count source rows from the top throughout. The sums
 * stay premultiplied until a pixel is complete, and only then are divided by its alpha. Nothing is
 * kept between calls.
 */
#include "engine/render/color_glyph.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wardlux::engine {

namespace {

// The bitmap's row `row` counted from the top.
const std::uint8_t* RowFromTop(const BgraBitmap& bitmap, int row) {
  if (bitmap.pitch >= 0)
    return bitmap.data + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
  // With a negative pitch the data starts at the bottom row: for height 3 and pitch -8, row 0 lies
  // 16 bytes in.
  return bitmap.data + static_cast<std::ptrdiff_t>(bitmap.height - 1 - row) * -bitmap.pitch;
}

// How much of the source cell [cell, cell + 1) lies in [from, to).
double Overlap(int cell, double from, double to) {
  // Zero when the two do not meet; cell 6 against [0, 6.8) gives 0.8.
  return std::max(0.0, std::min<double>(cell + 1, to) - std::max<double>(cell, from));
}

}  // namespace

TexturePtr ScaleColorGlyph(const BgraBitmap& bitmap, int width, int height) {
  if (!bitmap.data || bitmap.width <= 0 || bitmap.height <= 0 || width <= 0 || height <= 0)
    return nullptr;
  const double stepX = static_cast<double>(bitmap.width) / width;
  const double stepY = static_cast<double>(bitmap.height) / height;
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const double top = y * stepY;
    const double bottom = top + stepY;
    const int firstRow = static_cast<int>(std::floor(top));
    // The last row touched, not one past it: a bottom of 6.8 gives row 6. The minimum stops
    // rounding in the final step from reading past the bitmap.
    const int lastRow = std::min(bitmap.height - 1, static_cast<int>(std::ceil(bottom)) - 1);
    for (int x = 0; x < width; ++x) {
      const double left = x * stepX;
      const double right = left + stepX;
      const int firstColumn = static_cast<int>(std::floor(left));
      const int lastColumn = std::min(bitmap.width - 1, static_cast<int>(std::ceil(right)) - 1);
      // Premultiplied sums: averaging straight colours would let the
      // invisible colour of clear pixels bleed into the edge.
      double b = 0, g = 0, r = 0, a = 0, area = 0;
      for (int row = firstRow; row <= lastRow; ++row) {
        const double wy = Overlap(row, top, bottom);
        const std::uint8_t* line = RowFromTop(bitmap, row);
        for (int column = firstColumn; column <= lastColumn; ++column) {
          const double w = wy * Overlap(column, left, right);
          const std::uint8_t* texel = line + static_cast<std::ptrdiff_t>(column) * 4;
          b += w * texel[0];
          g += w * texel[1];
          r += w * texel[2];
          a += w * texel[3];
          area += w;
        }
      }
      Color32 out{0, 0, 0, 0};
      // A wholly clear pixel stays all zero, which also avoids dividing by an alpha of 0.
      if (area > 0 && a > 0) {
        const double alpha = a / area;
        // The area cancels out of colour over alpha: sums of 64 and 128 give 127.5, rounded to
        // 128. The clamp catches a colour larger than its alpha.
        auto straight = [&](double premultiplied) {
          return static_cast<std::uint8_t>(
              std::clamp(std::lround(premultiplied / a * 255.0), 0L, 255L));
        };
        out = {straight(r), straight(g), straight(b),
               static_cast<std::uint8_t>(std::clamp(std::lround(alpha), 0L, 255L))};
      }
      // Textures keep the bottom row first.
      pixels[static_cast<std::size_t>(height - 1 - y) * width + x] = out;
    }
  }
  Result<TexturePtr> texture = Texture::FromPixels(width, height, std::move(pixels));
  return texture.Ok() ? *texture : nullptr;
}

}  // namespace wardlux::engine
