/*
 * Measures a column of children and places them from the top down. Arrange takes the column's
 * height from PreferredSize, so both must count heights and spacing alike or the alignment shifts.
 */
#include "engine/ui/vertical_layout_group.h"

#include <algorithm>

namespace wardlux::engine {

void VerticalLayoutGroup::SetSpacing(float spacing) {
  spacing_ = spacing;
  MarkLayoutDirty();
}

void VerticalLayoutGroup::SetChildWidth(ChildWidth mode) {
  childWidth_ = mode;
  MarkLayoutDirty();
}

float VerticalLayoutGroup::PreferredSize(LayoutRect& self, int axis) {
  Padding padding = GetPadding();
  if (axis == 0) {
    float widest = 0;
    ForEachChild(self,
                 [&](LayoutRect& child) { widest = std::max(widest, ChildSize(self, child, 0)); });
    return padding.Horizontal() + widest;
  }
  float total = 0;
  int count = 0;
  ForEachChild(self, [&](LayoutRect& child) {
    total += ChildSize(self, child, 1);
    ++count;
  });
  // Gaps lie only between children: three of height 10 with spacing 5 need 30 + 2 * 5 = 40, and
  // none need just the padding.
  if (count > 1)
    total += spacing_ * static_cast<float>(count - 1);
  return padding.Vertical() + total;
}

void VerticalLayoutGroup::Arrange(LayoutRect& self) {
  Padding padding = GetPadding();
  Vector2 size = OwnSize(self);
  Vector2 inner{size.x - padding.Horizontal(), size.y - padding.Vertical()};
  // Padding comes off again because inner.y excludes it too.
  float required = PreferredSize(self, 1) - padding.Vertical();
  // With inner.y 100 and 40 required, an align.y of 0.5 starts the column 30 below the top
  // padding.
  Vector2 align = AlignmentFraction(ChildAlignment());
  // As the familiar engine does, alignment also shifts a column taller than
  // the group, so a bottom-aligned list overflows upwards.
  float y = padding.top + (inner.y - required) * (1 - align.y);
  ForEachChild(self, [&](LayoutRect& child) {
    float width = childWidth_ == ChildWidth::kControl ? inner.x : ChildSize(self, child, 0);
    float height = ChildSize(self, child, 1);
    float x = padding.left + (inner.x - width) * align.x;
    Place(self, child, {width, height}, {x, y});
    y += height + spacing_;
  });
}

}  // namespace wardlux::engine
