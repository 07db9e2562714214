// The overlay's handles driven by the finger on the editor screen: moving
// the picture, turning it about its centre the short way round, resizing it
// with its aspect kept; and their arithmetic on its own.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/editor/overlay_resize_handler.h"
#include "app/editor/overlay_rotate_handler.h"
#include "app/editor/roblox_texture_saver.h"
#include "tests/app/editor/editor_scene.h"

namespace wardlux::testing {
namespace {

constexpr engine::Vector2 kCentre{500, 1000};

// The same turn, whatever multiple of a full turn tells it.
::testing::AssertionResult SameTurn(float got, float want) {
  const float difference = std::remainder(got - want, 360.0f);
  if (std::fabs(difference) < 0.05f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << got << " is not a turn of " << want;
}

engine::Vector2 AroundCentre(float degrees, float radius) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  return {kCentre.x + radius * std::cos(radians), kCentre.y + radius * std::sin(radians)};
}

TEST(OverlayRotateArithmetic, TheSweptAngleIsFoldedTheShortWayRound) {
  struct Case {
    float pointerStart;
    float now;
    float swept;
  };
  const Case cases[] = {
      // +190 degrees: d is 190 after the fold into 0..360, then -170.
      {0, 190, -170},
      {10, -160, -170},
      // -30 degrees: d is 330 after the fold, then -30.
      {0, -30, -30},
      {-170, 160, -30},
      {0, 180, 180},
      {0, -180, 180},
      {45, 45, 0},
      {90, 179, 89},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pointerStart) + " to " + std::to_string(c.now));
    EXPECT_FLOAT_EQ(app::OverlayRotateHandler::SweptAngle(c.pointerStart, c.now), c.swept);
  }
}

TEST(OverlayResizeArithmetic, TheSmallerMoveCountsAndTheWidthStopsAtTen) {
  struct Case {
    engine::Vector2 start;
    engine::Vector2 delta;
    float aspect;
    engine::Vector2 size;
  };
  const Case cases[] = {
      // Towards the lower left grows it: the smaller component, -30, counts.
      {{200, 100}, {-30, -10}, 2, {230, 115}},
      {{200, 100}, {-10, -30}, 2, {230, 115}},
      // Towards the upper right shrinks it, down to 10 units wide.
      {{200, 100}, {20, 50}, 2, {180, 90}},
      {{100, 50}, {500, 500}, 2, {10, 5}},
      {{100, 400}, {500, 500}, 0.25f, {10, 40}},
  };
  for (const Case& c : cases) {
    const engine::Vector2 size = app::OverlayResizeHandler::ResizedSize(c.start, c.delta, c.aspect);
    EXPECT_FLOAT_EQ(size.x, c.size.x);
    EXPECT_FLOAT_EQ(size.y, c.size.y);
  }
}

class OverlayHandles : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Open();
    EditorScene::Click(scene.OverlayButton(0));
    overlay = scene.editor->centralOverlayImage->GetComponent<engine::LayoutRect>();
    // Laid out as it is shown, so presses find the handles.
    scene.t.Frames(1);
  }

  // The handle's centre on the screen.
  engine::Vector2 HandleAt(const char* name) const {
    const engine::SceneObject* handle = overlay->Owner().FindChild(name);
    return *scene.driver->CentreOf(*handle);
  }

  EditorScene scene;
  engine::LayoutRect* overlay = nullptr;
};

TEST_F(OverlayHandles, TheHandlesFindTheirRectanglesAtCreation) {
  const auto* resize =
      overlay->Owner().FindChild("Resize")->GetComponent<app::OverlayResizeHandler>();
  EXPECT_EQ(resize->overlayRectTransform.Get(), overlay);
  EXPECT_FLOAT_EQ(resize->aspectRatio, 2);
  const auto* rotate =
      overlay->Owner().FindChild("Rotate")->GetComponent<app::OverlayRotateHandler>();
  // Pointed inside the template, the reference follows the copy.
  EXPECT_EQ(rotate->overlayContainerRectTransform.Get(), overlay);
  EXPECT_FALSE(rotate->uiCamera);
}

TEST_F(OverlayHandles, DraggingThePictureMovesItWithTheFingerWithoutAJump) {
  const engine::Vector2 from = kCentre + engine::Vector2{-40, 20};
  scene.driver->DragInSteps(from, from + engine::Vector2{100, -60}, 6);
  const engine::Vector3 moved = overlay->LocalPosition();
  EXPECT_NEAR(moved.x, 100, 1e-3f);
  EXPECT_NEAR(moved.y, -60, 1e-3f);
  EXPECT_EQ(moved.z, 0);
  // A second drag starts from where the first left it.
  const engine::Vector2 again = kCentre + engine::Vector2{100, -60};
  scene.driver->DragInSteps(again, again + engine::Vector2{-50, 0}, 4);
  EXPECT_NEAR(overlay->LocalPosition().x, 50, 1e-3f);
  EXPECT_NEAR(overlay->LocalPosition().y, -60, 1e-3f);
}

TEST_F(OverlayHandles, TurningTheHandleTurnsThePictureTheShortWayRound) {
  struct Case {
    float startTurn;
    float sweep;
    float result;
  };
  const Case cases[] = {
      {0, 190, -170}, {0, -30, -30}, {20, 190, -150}, {160, 190, -10}, {-100, 60, -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startTurn) + " turned by " + std::to_string(c.sweep));
    overlay->SetLocalRotationZ(c.startTurn);
    scene.t.Frames(1);
    const engine::Vector2 press = HandleAt("Rotate");
    const engine::Vector2 offset = press - kCentre;
    const float pressAngle = std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
    const float radius = offset.Length();
    // The finger goes round in steps, as a finger would; only where it
    // ends counts.
    scene.driver->Press(press);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step)
      scene.driver->Move(AroundCentre(pressAngle + c.sweep * step / kSteps, radius));
    scene.driver->Release(AroundCentre(pressAngle + c.sweep, radius));
    EXPECT_TRUE(SameTurn(overlay->LocalRotationZ(), c.result));
  }
}

TEST_F(OverlayHandles, TurningMakesANegativeScalePositive) {
  overlay->SetLocalScale({-1, -2, -3});
  scene.t.Frames(1);
  const engine::Vector2 press = HandleAt("Rotate");
  scene.driver->DragInSteps(press, AroundCentre(90, (press - kCentre).Length()), 5);
  EXPECT_EQ(overlay->LocalScale(), (engine::Vector3{1, 2, -3}));
}

TEST_F(OverlayHandles, ResizingFollowsTheSmallerMoveInTheOverlaysOwnAxes) {
  struct Case {
    const char* name;
    float turn;
    engine::Vector2 size;
    engine::Vector2 screenMove;
    engine::Vector2 result;
  };
  const Case cases[] = {
      {"LowerLeftGrows", 0, {200, 100}, {-30, -10}, {230, 115}},
      // Turned a quarter, the overlay's x axis is the screen's up: a screen
      // move of (10, -30) is (-30, -10) in its own axes.
      {"TurnedAxes", 90, {200, 100}, {10, -30}, {230, 115}},
      // The aspect is the one of creation, and the width stops at 10.
      {"Floor", 0, {100, 50}, {500, 500}, {10, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    overlay->SetLocalRotationZ(c.turn);
    overlay->SetSize(c.size);
    scene.t.Frames(1);
    const engine::Vector2 press = HandleAt("Resize");
    scene.driver->DragInSteps(press, press + c.screenMove, 5);
    EXPECT_NEAR(overlay->Width(), c.result.x, 1e-2f);
    EXPECT_NEAR(overlay->Height(), c.result.y, 1e-2f);
  }
}

}  // namespace
}  // namespace wardlux::testing
