// Cameras on a 1000 x 2000 screen (aspect 0.5): screen points to world
// points and back for both projections, the near-clip point the list screens
// use, the matrices the renderer draws with, rays, and the main camera.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/camera.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

constexpr float kTolerance = 2e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Camera& MakeCamera(UiFixture& ui, Projection projection, Vector3 position = {0, 1, -10}) {
  SceneObject& object = ui.t.runtime->CreateObject("Camera");
  object.SetLocalPosition(position);
  Camera& camera = object.AddComponent<Camera>();
  camera.SetProjection(projection);
  return camera;
}

class CameraRoundTrip : public ::testing::TestWithParam<Projection> {};

TEST_P(CameraRoundTrip, ScreenToWorldAndBackGivesTheSamePoint) {
  UiFixture ui;
  Camera& camera = MakeCamera(ui, GetParam());
  camera.Owner().SetLocalRotation(Quaternion::Euler(10, 25, 5));
  for (Vector3 screen : {Vector3{0, 0, 0.3f}, Vector3{500, 1000, 5}, Vector3{1000, 2000, 50},
                         Vector3{123, 1789, 2.5f}, Vector3{-40, 2100, 7}}) {
    Vector3 world = camera.ScreenToWorldPoint(screen);
    ExpectNear(camera.WorldToScreenPoint(world), screen, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraRoundTrip,
                         ::testing::Values(Projection::kPerspective, Projection::kOrthographic),
                         [](const auto& info) {
                           return info.param == Projection::kPerspective ? "Perspective"
                                                                         : "Orthographic";
                         });

TEST(Camera, TheLowerLeftScreenCornerAtNearClipDepthLiesOnTheNearPlane) {
  UiFixture ui;
  Camera& perspective = MakeCamera(ui, Projection::kPerspective);
  float near = perspective.NearClipPlane();
  EXPECT_FLOAT_EQ(near, 0.3f);
  float halfHeight = near * std::tan(30.0f * 3.14159265f / 180.0f);
  ExpectNear(perspective.ScreenToWorldPoint({0, 0, near}),
             {-halfHeight * 0.5f, 1 - halfHeight, -10 + near});

  Camera& orthographic = MakeCamera(ui, Projection::kOrthographic);
  orthographic.SetOrthographicSize(5);
  ExpectNear(orthographic.ScreenToWorldPoint({0, 0, near}), {-2.5f, -4, -10 + near});
}

TEST(Camera, AnObjectAheadOfATurnedCameraIsAtTheScreenCentre) {
  UiFixture ui;
  Camera& camera = MakeCamera(ui, Projection::kPerspective, {0, 0, 0});
  camera.Owner().SetLocalRotation(Quaternion::AngleAxis(90, {0, 1, 0}));
  ExpectNear(camera.Forward(), {1, 0, 0});
  ExpectNear(camera.WorldToScreenPoint({10, 0, 0}), {500, 1000, 10});
}

TEST(Camera, MatricesProjectLikeWorldToScreenPoint) {
  for (Projection projection : {Projection::kPerspective, Projection::kOrthographic}) {
    UiFixture ui;
    Camera& camera = MakeCamera(ui, projection);
    camera.Owner().SetLocalRotation(Quaternion::Euler(-15, 40, 0));
    Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (Vector3 screen : {Vector3{250, 500, 4}, Vector3{900, 100, 20}}) {
      Vector3 world = camera.ScreenToWorldPoint(screen);
      Vector4 clip = viewProjection * Vector4{world.x, world.y, world.z, 1};
      float x = (clip.x / clip.w + 1) * 0.5f * 1000;
      float y = (clip.y / clip.w + 1) * 0.5f * 2000;
      EXPECT_NEAR(x, screen.x, 0.05f);
      EXPECT_NEAR(y, screen.y, 0.05f);
    }
    // Depth runs from 0 at the near plane to 1 at the far plane.
    for (auto [depth, expected] :
         {std::pair{camera.NearClipPlane(), 0.0f}, std::pair{camera.FarClipPlane(), 1.0f}}) {
      Vector3 world = camera.ScreenToWorldPoint({500, 1000, depth});
      Vector4 clip = viewProjection * Vector4{world.x, world.y, world.z, 1};
      EXPECT_NEAR(clip.z / clip.w, expected, 1e-3f);
    }
  }
}

TEST(Camera, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
  UiFixture ui;
  Camera& perspective = MakeCamera(ui, Projection::kPerspective);
  Ray ray = perspective.ScreenPointToRay({200, 1500});
  ExpectNear(ray.origin, perspective.ScreenToWorldPoint({200, 1500, 0.3f}));
  EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
  Vector3 far = perspective.ScreenToWorldPoint({200, 1500, 40});
  ExpectNear((far - ray.origin).Normalized(), ray.direction);

  Camera& orthographic = MakeCamera(ui, Projection::kOrthographic);
  Ray parallel = orthographic.ScreenPointToRay({200, 1500});
  ExpectNear(parallel.direction, {0, 0, 1});
}

TEST(Camera, MainIsTheFirstActiveCameraMarkedMain) {
  UiFixture ui;
  EXPECT_EQ(Camera::Main(ui.GetRuntime()), nullptr);
  Camera& other = MakeCamera(ui, Projection::kPerspective);
  Camera& hidden = MakeCamera(ui, Projection::kPerspective);
  hidden.SetRole(CameraRole::kMain);
  hidden.Owner().Hide();
  EXPECT_EQ(Camera::Main(ui.GetRuntime()), nullptr);
  Camera& main = MakeCamera(ui, Projection::kPerspective);
  main.SetRole(CameraRole::kMain);
  EXPECT_EQ(Camera::Main(ui.GetRuntime()), &main);
  hidden.Owner().Show();
  EXPECT_EQ(Camera::Main(ui.GetRuntime()), &hidden);
  EXPECT_FALSE(other.IsMain());
}

}  // namespace
}  // namespace wardlux::testing
