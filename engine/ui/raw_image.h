#pragma once
// A widget that shows a texture directly, without a sprite: the part of the
// texture given by the uv rectangle (fractions of the texture, (0, 0, 1, 1)
// the whole of it) stretched over the layout rectangle and tinted by the
// colour.

#include <utility>

#include "engine/core/math/rect.h"
#include "engine/media/texture.h"
#include "engine/ui/graphic.h"

namespace wardlux::engine {

class RawImage final : public ComponentOf<RawImage, Graphic> {
 public:
  void AddDrawItems(const GraphicPlacement& placement, DrawList& list) const override;

  const TexturePtr& GetTexture() const { return texture_; }
  void SetTexture(TexturePtr texture) {
    CheckMainThread("RawImage::SetTexture");
    texture_ = std::move(texture);
  }
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) {
    CheckMainThread("RawImage::SetUvRect");
    uvRect_ = uv;
  }

 private:
  TexturePtr texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace wardlux::engine
