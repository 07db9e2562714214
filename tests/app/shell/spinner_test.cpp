// The loading spinner turns at its rate on the frame clock, and while it is
// shown every frame is one to draw; hidden, it leaves the app at rest.

#include "app/shell/spinner.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

TEST(Spinner, TurnsEveryFrameItIsShownAndAsksForTheNext) {
  TestRuntime t(0.1);
  app::Spinner* spinner = nullptr;
  t.OpenSceneBuiltBy(
      [&](engine::Scene& s) { spinner = &s.CreateRoot("Spinner").AddComponent<app::Spinner>(); });
  t.Frames(2);
  for (int i = 0; i < 3; ++i) {
    const engine::Quaternion before = spinner->Owner().LocalRotation();
    t.Frames(1);
    EXPECT_FALSE(spinner->Owner().LocalRotation() == before);
    EXPECT_TRUE(t.runtime->Demand().changed);
  }
  // 300 degrees a second, clockwise: a tenth of a second turns it 30.
  engine::SceneObject& reference = t.runtime->CreateObject("Reference");
  reference.Rotate({0, 0, 1}, -30);
  spinner->Owner().SetLocalRotation({});
  t.Frames(1);
  const engine::Quaternion turned = spinner->Owner().LocalRotation();
  const engine::Quaternion expected = reference.LocalRotation();
  EXPECT_NEAR(turned.z, expected.z, 1e-5f);
  EXPECT_NEAR(turned.w, expected.w, 1e-5f);

  spinner->Owner().SetActive(false);
  t.Frames(2);
  EXPECT_FALSE(t.runtime->Demand().Busy());
}

}  // namespace
}  // namespace wardlux::testing
