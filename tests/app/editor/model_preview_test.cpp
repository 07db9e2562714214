// The model preview: switching between the 2D and the 3D model, turning the
// model by dragging it, by dragging anywhere, or with the gyroscope, which
// an automation script can turn as well.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "app/editor/drag_and_rotate.h"
#include "app/editor/rotation.h"
#include "app/editor/switch_model.h"
#include "engine/automation/automation_script.h"
#include "engine/automation/script_runner.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/camera.h"
#include "tests/support/script_frames.h"
#include "tests/support/ui_runtime.h"

namespace wardlux::testing {
namespace {

// The angle between two rotations, degrees.
float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle: for a turn of 60 degrees it is 0.866, whose arc cosine is 30.
  // Rounding can push it just above 1, where acos gives NaN, so it is capped.
  const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2 * std::acos(std::min(dot, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

// A camera at (0, 0, -10) facing a 2 x 2 x 2 model at the origin with a
// collider, a flat model beside it, the switch between them, and whatever
// turning component the test puts on the model.
class ModelPreview : public ::testing::Test, public UiRuntime {
 protected:
  ModelPreview() : UiRuntime(1000, 2000) {}
  ~ModelPreview() override {
    t.runtime->Shutdown();
    ui.reset();
  }

  // Builds the scene around the turning component a test asks for and runs one frame so that it
  // starts. The members point into the scene of the latest call, so a test that opens several
  // takes the returned reference anew each time.
  template <typename Turner>
  Turner& Open() {
    Turner* turner = nullptr;
    t.OpenSceneBuiltBy([&](engine::Scene& scene) {
      engine::SceneObject& cameraObject = scene.CreateRoot("Main Camera");
      cameraObject.SetLocalPosition({0, 0, -10});
      camera = &cameraObject.AddComponent<engine::Camera>();
      camera->SetRole(engine::CameraRole::kMain);
      model3D = &scene.CreateRoot("Model3D");
      model3D->AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
      // Set before the turning component is added, so that the component finds the model already
      // tipped when it starts.
      model3D->SetLocalRotation(start);
      turner = &model3D->AddComponent<Turner>();
      model2D = &scene.CreateRoot("Model2D");
      switcher = &scene.CreateRoot("Switch").AddComponent<app::SwitchModel>();
      switcher->model2D = model2D;
      switcher->model3D = model3D;
    });
    t.Frames(1);
    return *turner;
  }

  engine::Vector2 ModelOnScreen() const {
    const engine::Vector3 screen = camera->WorldToScreenPoint(model3D->WorldPosition());
    return {screen.x, screen.y};
  }

  // The model's turn from its start, about its own y axis, as it stands.
  engine::Quaternion TurnedAboutOwnY(float degrees) const {
    // The turn stands on the right of the product, which applies it in the model's own frame. The
    // other way round it would turn about the world's y axis, and with the tipped start the two
    // differ.
    return start * engine::Quaternion::AngleAxis(degrees, {0, 1, 0});
  }

  // Tipped over first, so that its own y axis is not the world's.
  engine::Quaternion start = engine::Quaternion::Euler(40, 0, 25);
  engine::Camera* camera = nullptr;
  engine::SceneObject* model3D = nullptr;
  engine::SceneObject* model2D = nullptr;
  app::SwitchModel* switcher = nullptr;
};

TEST_F(ModelPreview, TheSwitchShowsOneModelAtATime) {
  Open<app::DragAndRotate>();
  switcher->Show3DModel();
  EXPECT_FALSE(model2D->ActiveSelf());
  EXPECT_TRUE(model3D->ActiveSelf());
  switcher->Show2DModel();
  EXPECT_TRUE(model2D->ActiveSelf());
  EXPECT_FALSE(model3D->ActiveSelf());
}

// The same 100 pixels must give 100 degrees in two steps or in twenty-five, at short frames or
// long ones. A turn scaled by the frame's time would come out differently in each case.
TEST_F(ModelPreview, DraggingTheModelTurnsItADegreeAPixelWhateverTheFrameRate) {
  struct Case {
    double frameSeconds;
    int steps;
  };
  for (const Case& c : {Case{1.0 / 60, 5}, Case{1.0 / 20, 25}, Case{1.0 / 120, 2}}) {
    SCOPED_TRACE(std::to_string(c.steps) + " steps of " + std::to_string(c.frameSeconds));
    t.clock.SetStep(c.frameSeconds);
    app::DragAndRotate& dragger = Open<app::DragAndRotate>();
    const engine::Vector2 from = ModelOnScreen();
    driver->DragInSteps(from, from + engine::Vector2{100, 0}, c.steps);
    EXPECT_FALSE(dragger.isDragging);
    EXPECT_LT(AngleBetween(model3D->LocalRotation(), TurnedAboutOwnY(100)), 0.01f);
  }
}

TEST_F(ModelPreview, DraggingTheModelUpOrDownOrDraggingElsewhereTurnsNothing) {
  Open<app::DragAndRotate>();
  const engine::Vector2 from = ModelOnScreen();
  driver->DragInSteps(from, from + engine::Vector2{0, 300}, 5);
  EXPECT_LT(AngleBetween(model3D->LocalRotation(), start), 0.01f);
  // This drag does go sideways, which would turn the model, but it is pressed in a corner of the
  // screen, away from the model's collider.
  driver->DragInSteps({50, 50}, {350, 50}, 5);
  EXPECT_LT(AngleBetween(model3D->LocalRotation(), start), 0.01f);
}

TEST_F(ModelPreview, TheDragGoesOnUntilItsReleaseWhereverThePointerIsThen) {
  app::DragAndRotate& dragger = Open<app::DragAndRotate>();
  const engine::Vector2 from = ModelOnScreen();
  driver->Press(from);
  EXPECT_TRUE(dragger.isDragging);
  driver->Move({900, from.y});
  driver->Move({950, 20});
  // Only the sideways way counts, from the press to the last position, and the climb to y = 20
  // adds nothing. The model is in the middle of the 1000-pixel width, so the turn is 450 degrees,
  // which as a rotation equals 90.
  EXPECT_LT(AngleBetween(model3D->LocalRotation(), TurnedAboutOwnY(950 - from.x)), 0.01f);
  driver->Release({950, 20});
  EXPECT_FALSE(dragger.isDragging);
}

TEST_F(ModelPreview, WithoutAGyroscopeADragAnywhereTurnsBySensitivityPerSecond) {
  app::Rotation& rotation = Open<app::Rotation>();
  EXPECT_FLOAT_EQ(rotation.sensitivity, 10);
  // Pressed far from the model, moved 100 pixels in one frame of 1/60 s.
  driver->Press({100, 300});
  EXPECT_TRUE(rotation.isDragging);
  driver->Move({200, 300});
  // The turn is pixels times sensitivity times the frame's seconds: 100 * 10 / 60 = 16.667
  // degrees. Here, unlike with DragAndRotate, the frame time is part of the result. The next line
  // checks the plain number, so the axis and the amount are pinned separately.
  EXPECT_NEAR(AngleBetween(model3D->LocalRotation(), TurnedAboutOwnY(100 * 10 / 60.0f)), 0, 0.01f);
  EXPECT_NEAR(AngleBetween(model3D->LocalRotation(), start), 16.667f, 0.01f);
  driver->Release({200, 300});
  EXPECT_FALSE(rotation.isDragging);
  driver->Move({400, 300});
  EXPECT_NEAR(AngleBetween(model3D->LocalRotation(), start), 16.667f, 0.01f);
}

TEST_F(ModelPreview, APressAndItsReleaseInOneFrameLeaveNoDragBehind) {
  app::Rotation& rotation = Open<app::Rotation>();
  // Both events go straight to the input so that one frame sees them together. If the press left a
  // drag behind, the move of 500 pixels below would turn the model by about 83 degrees.
  GetInput().PointerDown(100, 300);
  GetInput().PointerUp(100, 300);
  t.Frames(1);
  EXPECT_FALSE(rotation.isDragging);
  GetInput().PointerMove(600, 300);
  t.Frames(1);
  EXPECT_LT(AngleBetween(model3D->LocalRotation(), start), 0.01f);
}

TEST_F(ModelPreview, WithAGyroscopeTheModelFacesThePhonesTurnAboutTheVerticalAlone) {
  // Set before Open, because the component turns the gyroscope on when it starts.
  profile.hasGyroscope = true;
  app::Rotation& rotation = Open<app::Rotation>();
  EXPECT_TRUE(GetInput().GyroscopeEnabled());
  struct Case {
    engine::Vector3 euler;
  };
  for (const Case& c : {Case{{30, 70, 10}}, Case{{0, 200, 0}}, Case{{-45, 10, 80}}}) {
    const engine::Quaternion attitude = engine::Quaternion::Euler(c.euler);
    GetInput().SetGyroAttitude(attitude);
    t.Frames(1);
    const engine::Vector3 angles = model3D->WorldRotation().EulerAngles();
    // Taken from the quaternion and not from the case's own numbers, since one rotation can be
    // written as several sets of angles. The remainder below brings differences near 0, so that
    // 359.999 and 0 count as equal.
    const float expectedY = attitude.EulerAngles().y;
    // The model starts tipped by 40 and 25 degrees, so x and z at 0 show that the gyroscope's turn
    // replaces the start and is not added to it.
    EXPECT_NEAR(std::remainder(angles.x, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(angles.z, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(angles.y - expectedY, 360.0f), 0, 1e-2f);
  }
  // The pointer is not looked at.
  const engine::Quaternion before = model3D->WorldRotation();
  driver->DragInSteps({100, 300}, {600, 300}, 5);
  EXPECT_FALSE(rotation.isDragging);
  EXPECT_LT(AngleBetween(model3D->WorldRotation(), before), 0.01f);
}

TEST_F(ModelPreview, AScriptTurnsTheGyroscopeAndTheModelFollows) {
  profile.hasGyroscope = true;
  Open<app::Rotation>();
  // The four numbers are x, y, z and w: 0.5 and 0.8660254 are the sine and cosine of 30 degrees,
  // half of a 60-degree turn about y. The frame after it gives the component a chance to read the
  // new attitude.
  engine::Result<engine::Script> script =
      engine::ParseScript("gyro 0 0.5 0 0.8660254\nframes 1\n", "gyro.script");
  ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
  engine::ScriptTarget target;
  target.runtime = t.runtime.get();
  // The script has to write to the same input that the component reads, or the model would not
  // follow.
  target.input = &GetInput();
  engine::ScriptRunner runner(std::move(*script), std::move(target));
  EXPECT_EQ(RunScriptFrames(runner, *t.runtime, 10), engine::ScriptProgress::kFinished);
  EXPECT_NEAR(model3D->WorldRotation().EulerAngles().y, 60, 1e-2f);
}

}  // namespace
}  // namespace wardlux::testing
