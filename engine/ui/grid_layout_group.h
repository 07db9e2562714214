#pragma once
// Lays the active children out in a grid of equal cells, row by row from the
// upper left, `spacing` apart inside the padding. Every child is sized to
// the cell. The number of columns is fixed, or as many as fit the width
// (at least one); child alignment places the whole grid inside the group.

#include "engine/ui/layout_group.h"

namespace wardlux::engine {

enum class GridConstraint { kFlexible, kFixedColumnCount };

class GridLayoutGroup final : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size);
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing);
  GridConstraint Constraint() const { return constraint_; }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraint(GridConstraint constraint, int columnCount = 1);

  // The number of columns for a group of the given width.
  int ColumnsFor(float width) const;

  void Arrange(LayoutRect& self) override;
  float PreferredSize(LayoutRect& self, int axis) override;

 private:
  static int ActiveChildCount(LayoutRect& self);

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  GridConstraint constraint_ = GridConstraint::kFlexible;
  int constraintCount_ = 1;
};

}  // namespace wardlux::engine
