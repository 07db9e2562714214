#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::engine {

LayoutRect* Graphic::GetLayoutRect() const {
  return HasOwner() ? Owner().GetComponent<LayoutRect>() : nullptr;
}

}  // namespace wardlux::engine
