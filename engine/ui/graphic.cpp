/*
 * Default bounds for graphics that draw inside their quad, and a layout rectangle lookup that
 * yields null without an owner.
 */
#include "engine/ui/graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic_placement.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::engine {

Rect Graphic::ShownBounds(const GraphicPlacement& placement) const {
  return placement.quad.Bounds();
}

LayoutRect* Graphic::GetLayoutRect() const {
  return HasOwner() ? Owner().GetComponent<LayoutRect>() : nullptr;
}

}  // namespace wardlux::engine
