#pragma once
// The steps both editor shaders take to colour a surface point: whether
// the mask lets the fill in there, and laying a colour over another as far
// as it is opaque.

#include "app/editor/overlay_placement.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector4.h"
#include "engine/media/texture.h"
#include "engine/render/texture_sampling.h"

namespace wardlux::app {

// Red above 0.5, read texel by texel as the bake reads it; no mask lets
// the fill in everywhere.
inline bool MaskAllows(const engine::Texture* mask, engine::Vector2 uv) {
  return !mask || engine::SampleTexture(mask, uv, engine::TextureFilter::kPoint).r > 0.5f;
}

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
// again only when they change: the sine and cosine are the costly part of a
// pixel otherwise. Shared by the copies of a shader's fragment function;
// drawing happens on the main thread only.
class OverlayFrameCache {
 public:
  const OverlayFrame& For(const OverlayPlacement& placement) {
    if (!(placement.centre == last_.centre && placement.size == last_.size &&
          placement.degrees == last_.degrees && placement.surfacePixels == last_.surfacePixels &&
          placement.pictureAspect == last_.pictureAspect)) {
      last_ = placement;
      frame_ = OverlayFrame(placement);
    }
    return frame_;
  }

 private:
  OverlayPlacement last_;
  OverlayFrame frame_{OverlayPlacement{}};
};

}  // namespace wardlux::app
