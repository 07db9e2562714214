// Layout groups and size fitters: a list's content grows by one row for
// every row appended, and the sizes are current in the same frame; the
// vertical group's padding, spacing, alignment and width control; the grid's
// columns and rows.

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The upper-left corner of `rect` relative to the upper-left corner of
// `parent`, with y counted downwards, as layout groups place children.
engine::Vector2 OffsetInParent(const engine::LayoutRect& parent, const engine::LayoutRect& rect) {
  engine::Vector3 parentCorner = parent.WorldCorners()[1];
  engine::Vector3 corner = rect.WorldCorners()[1];
  return {corner.x - parentCorner.x, parentCorner.y - corner.y};
}

class ListContent : public ::testing::Test {
 protected:
  ListContent() {
    engine::Canvas& canvas = ui.MakeCanvas();
    content = &ui.MakeRect(canvas.Owner(), "Content", {-200, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    group = &content->Owner().AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 30});
    group->SetSpacing(5);
    group->SetChildWidth(engine::ChildWidth::kControl);
    content->Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::FitMode::kPreferredSize);
    row = &ui.t.runtime->ActiveScene()->CreateTemplate("Row");
    engine::LayoutRect& rect = row->AddComponent<engine::LayoutRect>();
    rect.SetSizeDelta({50, 100});
    ui.Frame();
  }

  engine::LayoutRect& Append() {
    return *ui.t.runtime->Instantiate(*row, &content->Owner()).GetComponent<engine::LayoutRect>();
  }

  UiFixture ui;
  engine::LayoutRect* content = nullptr;
  engine::VerticalLayoutGroup* group = nullptr;
  engine::SceneObject* row = nullptr;
};

TEST_F(ListContent, GrowsByARowForEveryRowAppendedAndReadsCurrentAtOnce) {
  EXPECT_NEAR(content->Height(), 50, 1e-3f);  // padding only
  for (int n = 1; n <= 12; ++n) {
    engine::LayoutRect& added = Append();
    // Read in the same frame, before any layout pass of the frame loop.
    EXPECT_NEAR(content->Height(), 50 + n * 100 + (n - 1) * 5, 1e-3f) << n;
    ExpectNear(OffsetInParent(*content, added), {10, 20 + (n - 1) * 105.0f});
    ExpectNear(added.Size(), {780, 100});
  }
  // The content's top stays at the top of the screen; it grows downwards.
  EXPECT_NEAR(content->WorldCorners()[1].y, 2000, 1e-3f);
  EXPECT_NEAR(content->WorldPosition().y, 2000, 1e-3f);
}

TEST_F(ListContent, HiddenRowsLeaveTheColumnFromTheNextFrame) {
  engine::LayoutRect& first = Append();
  engine::LayoutRect& second = Append();
  // A late hook added after the UI's, as the renderer's is, sees the layout
  // of the frame it runs in.
  float heightSeenLate = 0;
  ui.t.runtime->AddFrameHook(engine::FramePhase::kLate,
                             [&] { heightSeenLate = content->Height(); });
  first.Owner().Hide();
  ui.Frame();
  EXPECT_NEAR(heightSeenLate, 150, 1e-3f);
  EXPECT_NEAR(content->Height(), 150, 1e-3f);
  ExpectNear(OffsetInParent(*content, second), {10, 20});
  first.Owner().Show();
  first.MarkLayoutDirty();  // at once, within the frame
  EXPECT_NEAR(content->Height(), 255, 1e-3f);
}

TEST_F(ListContent, AlignmentPlacesTheColumnInsideALargerGroup) {
  content->Owner().GetComponent<engine::ContentSizeFitter>()->SetVerticalFit(
      engine::FitMode::kUnconstrained);
  content->SetSizeDelta({-400, 1000});  // 600 x 1000
  group->SetPadding({});
  group->SetSpacing(0);
  group->SetChildWidth(engine::ChildWidth::kKeep);
  group->SetChildAlignment(engine::Alignment::kMiddleCenter);
  engine::LayoutRect& a = Append();
  engine::LayoutRect& b = Append();
  a.SetSizeDelta({200, 100});
  b.SetSizeDelta({300, 100});
  ExpectNear(OffsetInParent(*content, a), {200, 400});
  ExpectNear(OffsetInParent(*content, b), {150, 500});
  group->SetChildAlignment(engine::Alignment::kLowerRight);
  ExpectNear(OffsetInParent(*content, a), {400, 800});
  ExpectNear(OffsetInParent(*content, b), {300, 900});
}

TEST(GridLayout, FillsRowsOfCellsAndTheFitterGrowsToTheRowCount) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& grid = ui.MakeRect(canvas.Owner(), "Grid", {400, 0});
  grid.SetPivot({0.5f, 1});
  auto& layout = grid.Owner().AddComponent<engine::GridLayoutGroup>();
  layout.SetCellSize({100, 50});
  layout.SetSpacing({10, 5});
  layout.SetPadding({5, 0, 5, 0});
  layout.SetConstraint(engine::GridConstraint::kFixedColumnCount, 3);
  grid.Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
      engine::FitMode::kPreferredSize);
  std::vector<engine::LayoutRect*> cells;
  for (int i = 0; i < 7; ++i)
    cells.push_back(&ui.MakeRect(grid.Owner(), "Cell", {1, 1}));

  EXPECT_NEAR(grid.Height(), 5 + 3 * 50 + 2 * 5, 1e-3f);
  ExpectNear(cells[4]->Size(), {100, 50});
  ExpectNear(OffsetInParent(grid, *cells[0]), {5, 5});
  ExpectNear(OffsetInParent(grid, *cells[4]), {115, 60});
  ExpectNear(OffsetInParent(grid, *cells[6]), {5, 115});

  // Without a fixed count, as many columns as fit the width.
  layout.SetConstraint(engine::GridConstraint::kFlexible);
  layout.SetPadding({});
  grid.SetSizeDelta({350, 0});
  EXPECT_EQ(layout.ColumnsFor(350), 3);
  ExpectNear(OffsetInParent(grid, *cells[3]), {0, 55});
  EXPECT_NEAR(grid.Height(), 3 * 50 + 2 * 5, 1e-3f);
  EXPECT_EQ(layout.ColumnsFor(50), 1);
}

}  // namespace
}  // namespace wardlux::testing
