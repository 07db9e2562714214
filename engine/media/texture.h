#pragma once
// A picture in memory: RGBA pixels with 8 bits per channel, stored with the
// bottom row first so that (x, y) counts columns from the left and rows from
// the bottom, as every consumer of textures (UI, renderer, template bake)
// expects. Textures are shared by pointer between sprites, materials and the
// widgets that show them.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/color32.h"
#include "engine/core/result.h"
#include "engine/media/texel_runs.h"
#include "engine/media/texture_wrap.h"

namespace wardlux::engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// Shared from itself so that what keeps a texture's pointer past a frame
// (the renderer, to tell an unchanged picture) can also tell whether the
// texture it points to still lives.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // A texture larger than this is refused: 256 MiB of pixels is far beyond
  // anything the app draws, and a size that large is a corrupt or hostile
  // input rather than a picture.
  static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

  // A width x height texture with every pixel set to fill.
  static Result<TexturePtr> Create(int width, int height, Color32 fill = {});
  // A texture that takes over pixels laid out bottom row first; their count
  // must be width x height.
  static Result<TexturePtr> FromPixels(int width, int height, std::vector<Color32> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }

  TextureWrap Wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap) { wrap_ = wrap; }

  // Shown in dumps of the UI tree; empty unless someone names the texture.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Reads fold coordinates outside the picture by the wrap mode.
  Color32 GetPixel(int x, int y) const;
  // The column and the row a read at x or y folds to: a copy of many
  // pixels works out the fold once a row or a column.
  int FoldX(int x) const;
  int FoldY(int y) const;
  Color GetPixelColor(int x, int y) const { return GetPixel(x, y).ToColor(); }

  // A write outside the picture changes nothing: folding it like a read
  // would silently overwrite some other pixel.
  void SetPixel(int x, int y, Color32 color);
  void SetPixelColor(int x, int y, const Color& color) {
    SetPixel(x, y, Color32::FromColor(color));
  }

  // All pixels, bottom row first: pixel (x, y) is at index y * Width() + x.
  std::span<const Color32> Pixels() const { return pixels_; }
  // Counts as a change of every pixel. A caller that keeps the span and
  // writes through it after the texture has been drawn says so with
  // MarkPixelsChanged().
  std::span<Color32> MutablePixels() {
    ++pixelVersion_;
    return pixels_;
  }
  void MarkPixelsChanged() { ++pixelVersion_; }
  // The same array as float colours, for code that compares channels as 0..1.
  std::vector<Color> GetPixelColors() const;
  // Replaces every pixel; the count must stay Width() x Height().
  Status SetPixels(std::vector<Color32> pixels);

  // Goes up with every change of the pixels, so that what is worked out
  // from them can be kept until they change.
  std::uint64_t PixelVersion() const { return pixelVersion_; }
  // The uniform runs along the rows of the current pixels, worked out on
  // first use after a change. Like drawing, for the main thread only.
  const TexelRuns& RowRuns() const;
  // A bit per texel, set where its red is 128 or more: what a mask's "red
  // above one half" asks, for shaders that ask it at every pixel. Row y
  // starts at word y * RedBitsStride(), texel x is bit x % 64 of word
  // x / 64. A thirty-second of the pixels' memory, so that a large mask
  // read along a screen row stays in the processor's cache. Worked out on
  // first use after a change; like drawing, for the main thread only.
  const std::vector<std::uint64_t>& RedAboveHalfBits() const;
  int RedBitsStride() const { return (width_ + 63) / 64; }
  // How many texels have a red of 128 or more in columns x0 to x1 - 1 of
  // rows y0 to y1 - 1 (inside the picture), read from sums kept with the
  // bits: whether a mask lets a fill in over the whole of a region, or
  // nowhere in it, at four reads.
  std::uint32_t RedAboveHalfCount(int x0, int x1, int y0, int y1) const;
  // Whether every pixel is opaque, so that a picture of it covers what is
  // below and its texels need no premultiplying; worked out on first use
  // after a change. Like drawing, for the main thread only.
  bool IsOpaque() const;

 private:
  Texture(int width, int height, std::vector<Color32> pixels);

  int width_;
  int height_;
  TextureWrap wrap_ = TextureWrap::kRepeat;
  std::string name_;
  std::vector<Color32> pixels_;
  std::uint64_t pixelVersion_ = 0;
  mutable TexelRuns rowRuns_;
  // The version rowRuns_ was built from; none yet at first.
  mutable std::uint64_t rowRunsVersion_ = ~std::uint64_t{0};
  mutable std::vector<std::uint64_t> redBits_;
  // (width + 1) x (height + 1): the count in the texels below and left of
  // each corner.
  mutable std::vector<std::uint32_t> redSums_;
  mutable std::uint64_t redBitsVersion_ = ~std::uint64_t{0};
  mutable bool opaque_ = false;
  mutable std::uint64_t opaqueVersion_ = ~std::uint64_t{0};
};

}  // namespace wardlux::engine
