/*
 * Arranges children in equal cells and reports the size such a grid needs. Each setter marks the
 * layout dirty. PreferredSize and Arrange share ColumnsFor and the same child count, so a fitted
 * height matches the rows that are later placed.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace wardlux::engine {

void GridLayoutGroup::SetCellSize(Vector2 size) {
  cellSize_ = size;
  MarkLayoutDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  spacing_ = spacing;
  MarkLayoutDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int columnCount) {
  constraint_ = constraint;
  constraintCount_ = std::max(1, columnCount);
  MarkLayoutDirty();
}

int GridLayoutGroup::ColumnsFor(float width) const {
  if (constraint_ == GridConstraint::kFixedColumnCount)
    return constraintCount_;
  // Cells of n columns have only n - 1 gaps, so one extra gap is added before dividing by the
  // step: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3.
  float inner = width - GetPadding().Horizontal();
  float step = cellSize_.x + spacing_.x;
  // Negative spacing can cancel the cell width, which would make the division below meaningless.
  if (step <= 0)
    return 1;
  // A little slack keeps a width that exactly fits n cells at n columns
  // despite rounding.
  int columns = static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / step));
  return std::max(1, columns);
}

int GridLayoutGroup::ActiveChildCount(LayoutRect& self) {
  int count = 0;
  ForEachChild(self, [&](LayoutRect&) { ++count; });
  return count;
}

float GridLayoutGroup::PreferredSize(LayoutRect& self, int axis) {
  Padding padding = GetPadding();
  int count = ActiveChildCount(self);
  if (axis == 0) {
    // A flexible grid derives its columns from its width, so it has no width of its own to ask
    // for.
    if (constraint_ == GridConstraint::kFlexible)
      return OwnSize(self).x;
    int columns = constraintCount_;
    return padding.Horizontal() + static_cast<float>(columns) * cellSize_.x +
           static_cast<float>(columns - 1) * spacing_.x;
  }
  // Height depends on the current width, so the width must be settled first; LayoutEngine fits
  // axis 0 before axis 1.
  int columns = ColumnsFor(OwnSize(self).x);
  // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  float height = static_cast<float>(rows) * cellSize_.y;
  if (rows > 1)
    height += static_cast<float>(rows - 1) * spacing_.y;
  return padding.Vertical() + height;
}

void GridLayoutGroup::Arrange(LayoutRect& self) {
  Padding padding = GetPadding();
  Vector2 size = OwnSize(self);
  int count = ActiveChildCount(self);
  if (count == 0)
    return;
  int columns = ColumnsFor(size.x);
  // A single short row is aligned by the cells it really has, not by the columns that would fit.
  int usedColumns = std::min(columns, count);
  int rows = (count + columns - 1) / columns;
  Vector2 required{
      static_cast<float>(usedColumns) * cellSize_.x +
          static_cast<float>(usedColumns - 1) * spacing_.x,
      static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
  Vector2 inner{size.x - padding.Horizontal(), size.y - padding.Vertical()};
  // Offsets run down from the top edge, hence 1 - align.y: a fraction of 1 starts right at the top
  // padding.
  Vector2 align = AlignmentFraction(ChildAlignment());
  Vector2 start{padding.left + (inner.x - required.x) * align.x,
                padding.top + (inner.y - required.y) * (1 - align.y)};
  int index = 0;
  ForEachChild(self, [&](LayoutRect& child) {
    int column = index % columns;
    int row = index / columns;
    Vector2 offset{start.x + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                   start.y + static_cast<float>(row) * (cellSize_.y + spacing_.y)};
    Place(self, child, cellSize_, offset);
    ++index;
  });
}

}  // namespace wardlux::engine
