#include "engine/ui/image.h"

#include <cmath>

#include "engine/ui/layout_rect.h"

namespace wardlux {

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount))
    amount = 0;
  fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

Vector2 Image::NativeSize() const {
  return sprite_ ? sprite_->GetRect().Size() : Vector2{};
}

void Image::SetNativeSize() {
  if (!sprite_)
    return;
  if (LayoutRect* rect = GetLayoutRect())
    rect->SetSize(NativeSize());
}

}  // namespace wardlux
