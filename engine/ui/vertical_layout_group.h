#pragma once
// Stacks the active children from the top down, `spacing` apart, inside
// the padding. Each child keeps its own height (or the height its own size
// fitter asks for); its width is the group's inner width when the group
// controls child widths, else its own. Child alignment places the column
// left, centre or right and, when the children do not fill the height, at
// the top, middle or bottom.

#include "engine/ui/layout_group.h"

namespace wardlux::engine {

enum class ChildWidth { kKeep, kControl };

class VerticalLayoutGroup final : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  ChildWidth GetChildWidth() const { return childWidth_; }
  void SetChildWidth(ChildWidth mode);

  void Arrange(LayoutRect& self) override;
  float PreferredSize(LayoutRect& self, int axis) override;

 private:
  float spacing_ = 0;
  ChildWidth childWidth_ = ChildWidth::kKeep;
};

}  // namespace wardlux::engine
