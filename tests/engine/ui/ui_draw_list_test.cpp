// The draw list's items: every graphic in draw order with the world corners
// of its rectangle, worked out on the way down the tree, which must be the
// corners the rectangle itself reports, to the bit.

#include "engine/ui/ui_draw_list.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

TEST(UiDrawListTest, ItemsCarryTheWorldCornersOfTheirRectangles) {
  UiFixture ui(400, 300);
  // A canvas below a moved and turned object without a rectangle, and
  // rectangles turned, scaled and nested below it.
  engine::SceneObject& holder = ui.t.runtime->CreateObject("Holder");
  holder.SetLocalPosition({7.25f, -3.5f, 1});
  holder.SetLocalRotation(engine::Quaternion::Euler(0, 0, 12));
  engine::SceneObject& canvasObject = holder.CreateChild("Canvas");
  canvasObject.AddComponent<engine::LayoutRect>();
  canvasObject.AddComponent<engine::Canvas>();
  engine::LayoutRect& outer = ui.MakeImage(canvasObject, "Outer", {120, 80}, {-31.5f, 17.25f});
  outer.SetLocalRotationZ(33);
  outer.SetLocalScale({1.5f, 0.75f, 1});
  engine::LayoutRect& inner = ui.MakeImage(outer.Owner(), "Inner", {40, 30}, {11.1f, -9.7f});
  inner.SetLocalRotationZ(-71);
  engine::LayoutRect& hidden = ui.MakeImage(outer.Owner(), "Hidden", {10, 10}, {});
  hidden.Owner().Hide();
  ui.t.Frames(1);

  engine::UiDrawList list;
  list.Build(ui.GetRuntime());
  ASSERT_EQ(list.Items().size(), 2u);
  EXPECT_EQ(list.Items()[0].rect, &outer);
  EXPECT_EQ(list.Items()[1].rect, &inner);
  for (const engine::UiDrawItem& item : list.Items()) {
    const std::array<engine::Vector3, 4> expected = item.rect->WorldCorners();
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(item.corners[i], expected[i]) << item.rect->Owner().Name() << " corner " << i;
    }
  }
}

}  // namespace
}  // namespace wardlux::testing
