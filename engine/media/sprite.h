#pragma once
// A picture as widgets and the renderer use it: a rectangle of a shared
// texture, in pixels, with a pivot that says which point of the rectangle
// sits at the picture's position ((0, 0) its bottom-left corner, (0.5, 0.5)
// its centre, (1, 1) its top-right corner).

#include <memory>
#include <string>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/result.h"
#include "engine/media/texture.h"

namespace wardlux::engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  // The rectangle must lie inside the texture.
  static Result<SpritePtr> Create(TexturePtr texture, Rect rect, Vector2 pivot,
                                  std::string name = {});
  // The whole texture, from (0, 0) to its width and height, named after the
  // texture. The texture must not be null.
  static SpritePtr WholeTexture(TexturePtr texture, Vector2 pivot);

  const TexturePtr& GetTexture() const { return texture_; }
  const Rect& GetRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  // The pivot as a distance in pixels from the rectangle's bottom-left corner.
  Vector2 PivotInPixels() const { return Vector2::Scale(pivot_, rect_.Size()); }
  const std::string& Name() const { return name_; }

 private:
  Sprite(TexturePtr texture, Rect rect, Vector2 pivot, std::string name);

  TexturePtr texture_;
  Rect rect_;
  Vector2 pivot_;
  std::string name_;
};

}  // namespace wardlux::engine
