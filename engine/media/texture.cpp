// Texture storage and the wrap rules for reads outside the picture.

#include "engine/media/texture.h"

#include <algorithm>
#include <new>
#include <string>

namespace wardlux::engine {
namespace {

// Keeps the pixels in one array whose length stays width x height: both factories check the size
// before constructing, and SetPixels refuses any other count. Writes raise pixelVersion_.
// IsOpaque, RowRuns and RedAboveHalfBits each store the version their result was worked out from
// and redo the work only when it differs from the current one. RedAboveHalfCount reads the sums
// that RedAboveHalfBits leaves behind.
Status CheckSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    return Error{"texture size " + std::to_string(width) + " x " + std::to_string(height) +
                 " is not positive"};
  }
  // Multiplied in 64 bits: 65536 x 65536 is 2^32, which would overflow an int before the limit
  // could refuse it.
  if (std::int64_t{width} * height > Texture::kMaxPixels) {
    return Error{"texture size " + std::to_string(width) + " x " + std::to_string(height) +
                 " is over the limit of " + std::to_string(Texture::kMaxPixels) + " pixels"};
  }
  return Status::Success();
}

int Repeat(int value, int size) {
  // The remainder takes the sign of the value: with size 4, -1 gives -1 and folds to 3, while -4
  // gives 0 and stays there.
  int folded = value % size;
  return folded < 0 ? folded + size : folded;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Result<TexturePtr> Texture::Create(int width, int height, Color32 fill) {
  if (Status size = CheckSize(width, height); !size) {
    return size.GetError();
  }
  // A size within the limit can still be more than the allocator has, and that becomes an Error
  // like the other failures.
  try {
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height, fill);
    return TexturePtr(new Texture(width, height, std::move(pixels)));
  } catch (const std::bad_alloc&) {
    return Error{"out of memory for a " + std::to_string(width) + " x " + std::to_string(height) +
                 " texture"};
  }
}

Result<TexturePtr> Texture::FromPixels(int width, int height, std::vector<Color32> pixels) {
  if (Status size = CheckSize(width, height); !size) {
    return size.GetError();
  }
  if (pixels.size() != static_cast<std::size_t>(width) * height) {
    return Error{"texture of " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels given " + std::to_string(pixels.size()) + " pixels"};
  }
  return TexturePtr(new Texture(width, height, std::move(pixels)));
}

int Texture::FoldX(int x) const {
  return wrap_ == TextureWrap::kRepeat ? Repeat(x, width_) : std::clamp(x, 0, width_ - 1);
}

int Texture::FoldY(int y) const {
  return wrap_ == TextureWrap::kRepeat ? Repeat(y, height_) : std::clamp(y, 0, height_ - 1);
}

Color32 Texture::GetPixel(int x, int y) const {
  // Reads inside the picture skip the fold, and with it the division that repeating needs.
  if (x < 0 || x >= width_) {
    x = FoldX(x);
  }
  if (y < 0 || y >= height_) {
    y = FoldY(y);
  }
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  // Returns before the version goes up, so an ignored write does not make the cached results
  // stale.
  if (x < 0 || x >= width_ || y < 0 || y >= height_) {
    return;
  }
  pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
  ++pixelVersion_;
}

std::vector<Color> Texture::GetPixelColors() const {
  std::vector<Color> colors;
  colors.reserve(pixels_.size());
  for (Color32 pixel : pixels_) {
    colors.push_back(pixel.ToColor());
  }
  return colors;
}

Status Texture::SetPixels(std::vector<Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    return Error{"texture of " + std::to_string(width_) + " x " + std::to_string(height_) +
                 " pixels given " + std::to_string(pixels.size()) + " pixels"};
  }
  pixels_ = std::move(pixels);
  ++pixelVersion_;
  return Status::Success();
}

bool Texture::IsOpaque() const {
  if (opaqueVersion_ != pixelVersion_) {
    opaque_ = std::all_of(pixels_.begin(), pixels_.end(), [](Color32 c) { return c.a == 255; });
    opaqueVersion_ = pixelVersion_;
  }
  return opaque_;
}

const TexelRuns& Texture::RowRuns() const {
  if (rowRunsVersion_ != pixelVersion_) {
    rowRuns_.Build(pixels_, width_, height_);
    rowRunsVersion_ = pixelVersion_;
  }
  return rowRuns_;
}

const std::vector<std::uint64_t>& Texture::RedAboveHalfBits() const {
  if (redBitsVersion_ != pixelVersion_) {
    const int stride = RedBitsStride();
    const std::size_t corners = static_cast<std::size_t>(width_) + 1;
    // Both arrays must start at zero: the loop only sets bits and never clears them, and row 0 and
    // column 0 of the sums are never written but are read as empty borders.
    redBits_.assign(static_cast<std::size_t>(stride) * height_, 0);
    redSums_.assign(corners * (static_cast<std::size_t>(height_) + 1), 0);
    for (int y = 0; y < height_; ++y) {
      const Color32* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
      std::uint64_t* bits = redBits_.data() + static_cast<std::size_t>(y) * stride;
      const std::uint32_t* below = redSums_.data() + static_cast<std::size_t>(y) * corners;
      std::uint32_t* sums = redSums_.data() + static_cast<std::size_t>(y + 1) * corners;
      std::uint32_t inRow = 0;
      for (int x = 0; x < width_; ++x) {
        if (row[x].r > 127) {
          bits[x / 64] |= std::uint64_t{1} << (x % 64);
          ++inRow;
        }
        // The count for a corner is the one straight below it plus this row's so far: 3 below and
        // 2 in the row give 5.
        sums[x + 1] = below[x + 1] + inRow;
      }
    }
    redBitsVersion_ = pixelVersion_;
  }
  return redBits_;
}

std::uint32_t Texture::RedAboveHalfCount(int x0, int x1, int y0, int y1) const {
  // Called for its side effect: it brings redSums_ up to date with the pixels.
  RedAboveHalfBits();
  x0 = std::clamp(x0, 0, width_);
  // The start is clamped first and then serves as the lower bound here, so a reversed or outside
  // range becomes empty and counts 0.
  x1 = std::clamp(x1, x0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, y0, height_);
  const std::size_t corners = static_cast<std::size_t>(width_) + 1;
  const std::uint32_t* sums = redSums_.data();
  // The last term adds back the corner region that was subtracted twice. With every texel of a 4 x
  // 4 picture red, columns 1 to 2 of rows 1 to 2 give 9 - 3 - 3 + 1 = 4. A step that dips below
  // zero wraps, and the final addition wraps it back.
  return sums[y1 * corners + x1] - sums[y1 * corners + x0] - sums[y0 * corners + x1] +
         sums[y0 * corners + x0];
}

}  // namespace wardlux::engine
