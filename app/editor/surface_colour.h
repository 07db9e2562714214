#pragma once
// The steps both editor shaders take to colour a surface point: whether
// the mask lets the fill in there, and laying a colour over another as far
// as it is opaque.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "app/editor/overlay_placement.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector4.h"
#include "engine/media/texture.h"
#include "engine/render/texture_sampling.h"

namespace wardlux::app {

// Red above 0.5, read texel by texel as the bake reads it (a red byte of
// 128 or more); no mask lets the fill in everywhere.
[[gnu::always_inline]] inline bool MaskAllows(const engine::Texture* mask, engine::Vector2 uv) {
  return !mask || engine::SampleTexel(mask, uv).r > 127;
}

// MaskAllows for many points of one mask, from the mask's bit per texel
// rather than its pixels: a template's mask is larger than the processor's
// cache, and a screen row crosses its rows.
// What a mask says along a row of pixels: the fill everywhere, nowhere, or
// some of each (to be asked pixel by pixel).
enum class MaskAlong { kEverywhere, kNowhere, kMixed };

class MaskReader {
 public:
  explicit MaskReader(const engine::Texture* mask)
      : mask_(mask),
        bits_(mask ? mask->RedAboveHalfBits().data() : nullptr),
        width_(mask ? mask->Width() : 0),
        height_(mask ? mask->Height() : 0),
        stride_(mask ? mask->RedBitsStride() : 0),
        wrap_(mask ? mask->Wrap() : engine::TextureWrap::kRepeat) {}

  [[gnu::always_inline]] bool Allows(engine::Vector2 uv) const {
    if (!bits_)
      return true;
    const engine::TexelPosition at = engine::TexelOf(width_, height_, wrap_, uv);
    const std::uint64_t word = bits_[static_cast<std::size_t>(at.y) * stride_ + at.x / 64];
    return (word >> (at.x % 64)) & 1;
  }

  // What Allows would say at every point between `from` and `to`, or
  // kMixed. A row of a triangle is a straight line across its surface, so
  // its texture coordinates lie between those of its first and last
  // pixel; a texel of margin around them covers their rounding. Near the
  // mask's edges, where reads fold or clamp, the pixels are asked.
  MaskAlong Along(engine::Vector2 from, engine::Vector2 to) const {
    if (!bits_)
      return MaskAlong::kEverywhere;
    const float width = static_cast<float>(width_);
    const float height = static_cast<float>(height_);
    const float x0 = std::min(from.x, to.x) * width;
    const float x1 = std::max(from.x, to.x) * width;
    const float y0 = std::min(from.y, to.y) * height;
    const float y1 = std::max(from.y, to.y) * height;
    if (!(x0 >= 1 && x1 < width - 1 && y0 >= 1 && y1 < height - 1))
      return MaskAlong::kMixed;
    const int left = static_cast<int>(x0) - 1;
    const int right = static_cast<int>(x1) + 2;
    const int bottom = static_cast<int>(y0) - 1;
    const int top = static_cast<int>(y1) + 2;
    const std::uint32_t set = mask_->RedAboveHalfCount(left, right, bottom, top);
    if (set == 0)
      return MaskAlong::kNowhere;
    const auto texels = static_cast<std::uint32_t>((right - left) * (top - bottom));
    return set == texels ? MaskAlong::kEverywhere : MaskAlong::kMixed;
  }

 private:
  const engine::Texture* mask_;
  const std::uint64_t* bits_;
  int width_;
  int height_;
  int stride_;
  engine::TextureWrap wrap_;
};

// `top` over `under` as far as `top` is opaque; the result is opaque when
// `under` is.
inline engine::Color Over(const engine::Color& under, const engine::Color& top) {
  const float a = top.a;
  return {under.r + (top.r - under.r) * a, under.g + (top.g - under.g) * a,
          under.b + (top.b - under.b) * a, under.a + (1 - under.a) * a};
}

// The placement a draw's properties hold: the surface measured by the
// mask (the template's size), the picture's proportions by the picture.
inline OverlayPlacement PlacementOf(engine::Vector4 position, engine::Vector4 scale, float degrees,
                                    const engine::Texture* mask, const engine::Texture* picture) {
  OverlayPlacement placement{{position.x, position.y}, {scale.x, scale.y}, degrees};
  if (mask)
    placement.surfacePixels = {static_cast<float>(mask->Width()),
                               static_cast<float>(mask->Height())};
  if (picture)
    placement.pictureAspect =
        static_cast<float>(picture->Height()) / static_cast<float>(picture->Width());
  return placement;
}

// The overlay frame of the placement a draw's properties hold, worked out
// again only when they change: the sine and cosine, and the picture's
// proportions, are the costly part of a pixel otherwise. Shared by the
// copies of a shader's fragment function; drawing happens on the main
// thread only.
class OverlayFrameCache {
 public:
  const OverlayFrame& For(engine::Vector4 position, engine::Vector4 scale, float degrees,
                          const engine::Texture* mask, const engine::Texture* picture) {
    const Sizes sizes{mask ? mask->Width() : 0, mask ? mask->Height() : 0,
                      picture ? picture->Width() : 0, picture ? picture->Height() : 0};
    if (!(known_ && position.x == position_.x && position.y == position_.y && scale.x == scale_.x &&
          scale.y == scale_.y && degrees == degrees_ && sizes == sizes_)) {
      known_ = true;
      position_ = position;
      scale_ = scale;
      degrees_ = degrees;
      sizes_ = sizes;
      frame_ = OverlayFrame(PlacementOf(position, scale, degrees, mask, picture));
    }
    return frame_;
  }

 private:
  struct Sizes {
    int maskWidth, maskHeight, pictureWidth, pictureHeight;
    bool operator==(const Sizes&) const = default;
  };
  bool known_ = false;
  engine::Vector4 position_;
  engine::Vector4 scale_;
  float degrees_ = 0;
  Sizes sizes_{};
  OverlayFrame frame_{OverlayPlacement{}};
};

}  // namespace wardlux::app
