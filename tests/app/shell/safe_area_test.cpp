// The safe area panel: left, right and top insets apply, the bottom stays
// unless a strip at the bottom is reserved over the app.

#include <gtest/gtest.h>

#include "app/shell/safe_area.h"
#include "engine/device/device_profile.h"
#include "engine/device/reserved_insets.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

TEST(SafeArea, AnchorsFollowTheSafeAreaButKeepTheBottomEdge) {
  struct Case {
    engine::Rect safeArea;
    engine::Vector2 min;
    engine::Vector2 max;
  };
  const Case cases[] = {
      {{0, 0, 1080, 2300}, {0, 0}, {1, 2300.0f / 2400.0f}},  // a notch at the top
      {{0, 80, 1080, 2320}, {0, 0}, {1, 1}},                 // an inset at the bottom
      {{40, 0, 1000, 2400}, {40.0f / 1080, 0}, {1040.0f / 1080, 1}},
      // A notch and a bottom inset together: only the top one applies.
      {{0, 80, 1080, 2220}, {0, 0}, {1, 2300.0f / 2400.0f}},
  };
  for (const Case& c : cases) {
    TestRuntime t;
    engine::DeviceProfile profile;
    profile.safeArea = c.safeArea;
    t.runtime->Services().Provide<engine::DeviceProfile>(profile);
    engine::LayoutRect* panel = nullptr;
    t.OpenSceneBuiltBy([&](engine::Scene& scene) {
      engine::SceneObject& object = scene.CreateRoot("Panel");
      panel = &object.AddComponent<engine::LayoutRect>();
      object.AddComponent<app::SafeArea>();
    });
    EXPECT_FLOAT_EQ(panel->AnchorMin().x, c.min.x);
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, c.min.y);
    EXPECT_FLOAT_EQ(panel->AnchorMax().x, c.max.x);
    EXPECT_FLOAT_EQ(panel->AnchorMax().y, c.max.y);
  }
}

TEST(SafeArea, AReservedBottomStripRaisesThePanelUntilItIsGivenBack) {
  TestRuntime t;
  engine::DeviceProfile profile;
  profile.safeArea = {0, 80, 1080, 2320};
  engine::ReservedInsets insets;
  t.runtime->Services().Provide<engine::DeviceProfile>(profile);
  t.runtime->Services().Provide<engine::ReservedInsets>(insets);
  engine::LayoutRect* panel = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    engine::SceneObject& object = scene.CreateRoot("Panel");
    panel = &object.AddComponent<engine::LayoutRect>();
    object.AddComponent<app::SafeArea>();
  });
  t.Frames(1);
  EXPECT_FLOAT_EQ(panel->AnchorMin().y, 0);
  insets.SetBottom(80 + 240);
  t.Frames(1);
  EXPECT_FLOAT_EQ(panel->AnchorMin().y, 320.0f / 2400);
  EXPECT_FLOAT_EQ(panel->AnchorMax().y, 1);
  insets.SetBottom(0);
  t.Frames(1);
  EXPECT_FLOAT_EQ(panel->AnchorMin().y, 0);
}

}  // namespace
}  // namespace wardlux::testing
