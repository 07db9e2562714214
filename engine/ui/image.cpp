/*
 * Keeps the fill amount in range and ties the sprite's pixel size to layout, which is marked dirty
 * only when that size or the sprite's presence changes.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/ui/layout_rect.h"

namespace wardlux::engine {

void Image::SetFillAmount(float amount) {
  CheckMainThread("Image::SetFillAmount");
  // NaN fails both comparisons below and would slip through the clamp.
  if (std::isnan(amount))
    amount = 0;
  fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

void Image::SetSprite(SpritePtr sprite) {
  CheckMainThread("Image::SetSprite");
  const bool had = sprite_ != nullptr;
  const Vector2 before = NativeSize();
  sprite_ = std::move(sprite);
  // Presence counts too, since LayoutEngine::PreferredSize falls back to the rectangle's size
  // without a sprite.
  if (had == (sprite_ != nullptr) && NativeSize() == before)
    return;
  if (LayoutRect* rect = HasOwner() ? GetLayoutRect() : nullptr)
    rect->MarkLayoutDirty();
}

Vector2 Image::NativeSize() const {
  return sprite_ ? sprite_->GetRect().Size() : Vector2{};
}

void Image::SetNativeSize() {
  CheckMainThread("Image::SetNativeSize");
  if (!sprite_)
    return;
  if (LayoutRect* rect = GetLayoutRect())
    rect->SetSize(NativeSize());
}

}  // namespace wardlux::engine
