/*
 * Derived groups place and measure children through the static helpers, which forward to
 * LayoutEngine, a friend of LayoutRect that can reach its private layout state.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_engine.h"

namespace wardlux::engine {

void LayoutGroup::SetPadding(Padding padding) {
  padding_ = padding;
  MarkLayoutDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
  childAlignment_ = alignment;
  MarkLayoutDirty();
}

void LayoutGroup::MarkLayoutDirty() {
  // Without an owner there is no rectangle to mark; the setter's value is still stored, and
  // OnCreate marks the layout later.
  if (!HasOwner())
    return;
  if (LayoutRect* rect = Owner().GetComponent<LayoutRect>())
    rect->MarkLayoutDirty();
}

void LayoutGroup::Place(LayoutRect& self, LayoutRect& child, Vector2 size, Vector2 offset) {
  LayoutEngine::Drive(self, child, size, offset);
}

float LayoutGroup::ChildSize(LayoutRect& self, LayoutRect& child, int axis) {
  return LayoutEngine::LayoutSize(self, child, axis);
}

Vector2 LayoutGroup::OwnSize(const LayoutRect& self) {
  return LayoutEngine::CurrentSize(self);
}

}  // namespace wardlux::engine
