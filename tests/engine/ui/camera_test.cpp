// Cameras on a 1000 x 2000 screen (aspect 0.5): screen points to world
// points and back for both projections, the near-clip point the list screens
// use, the matrices the renderer draws with, rays, and the main camera.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/camera.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

// Meant for world units and directions; comparisons in pixels use a wider 0.05.
constexpr float kTolerance = 2e-3f;

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An unturned camera looks along +z, so from the default position the near plane lies at z = -10 +
// near. The camera belongs to the runtime in ui, which must outlive the returned reference. A
// second call adds another camera beside the first.
engine::Camera& MakeCamera(UiFixture& ui, engine::Projection projection,
                           engine::Vector3 position = {0, 1, -10}) {
  engine::SceneObject& object = ui.t.runtime->CreateObject("Camera");
  object.SetLocalPosition(position);
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.SetProjection(projection);
  return camera;
}

class CameraRoundTrip : public ::testing::TestWithParam<engine::Projection> {};

TEST_P(CameraRoundTrip, ScreenToWorldAndBackGivesTheSamePoint) {
  UiFixture ui;
  engine::Camera& camera = MakeCamera(ui, GetParam());
  // Turning about all three axes keeps a swapped axis or sign from cancelling out, as it could
  // with an unturned camera.
  camera.Owner().SetLocalRotation(engine::Quaternion::Euler(10, 25, 5));
  // The z of a screen point is its depth ahead of the camera in world units. The last point lies
  // outside the 1000 x 2000 screen, so the conversion must not clamp to the edges.
  for (engine::Vector3 screen :
       {engine::Vector3{0, 0, 0.3f}, engine::Vector3{500, 1000, 5}, engine::Vector3{1000, 2000, 50},
        engine::Vector3{123, 1789, 2.5f}, engine::Vector3{-40, 2100, 7}}) {
    engine::Vector3 world = camera.ScreenToWorldPoint(screen);
    ExpectNear(camera.WorldToScreenPoint(world), screen, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraRoundTrip,
                         ::testing::Values(engine::Projection::kPerspective,
                                           engine::Projection::kOrthographic),
                         [](const auto& info) {
                           // The suffix becomes part of the test name, where GoogleTest accepts
                           // only letters, digits and underscores.
                           return info.param == engine::Projection::kPerspective ? "Perspective"
                                                                                 : "Orthographic";
                         });

TEST(Camera, TheLowerLeftScreenCornerAtNearClipDepthLiesOnTheNearPlane) {
  UiFixture ui;
  engine::Camera& perspective = MakeCamera(ui, engine::Projection::kPerspective);
  float near = perspective.NearClipPlane();
  EXPECT_FLOAT_EQ(near, 0.3f);
  // The 30 degrees are half of a 60-degree vertical field of view. Half the near plane's height is
  // 0.3 * tan(30) = 0.173 and, at aspect 0.5, half its width is 0.087. From the camera at (0, 1,
  // -10) the corner is about (-0.087, 0.827, -9.7).
  float halfHeight = near * std::tan(30.0f * 3.14159265f / 180.0f);
  ExpectNear(perspective.ScreenToWorldPoint({0, 0, near}),
             {-halfHeight * 0.5f, 1 - halfHeight, -10 + near});

  engine::Camera& orthographic = MakeCamera(ui, engine::Projection::kOrthographic);
  // The size is half the visible height, so the view reaches 5 down and 2.5 to the left: from y =
  // 1 the corner is at (-2.5, -4).
  orthographic.SetOrthographicSize(5);
  ExpectNear(orthographic.ScreenToWorldPoint({0, 0, near}), {-2.5f, -4, -10 + near});
}

TEST(Camera, AnObjectAheadOfATurnedCameraIsAtTheScreenCentre) {
  UiFixture ui;
  engine::Camera& camera = MakeCamera(ui, engine::Projection::kPerspective, {0, 0, 0});
  camera.Owner().SetLocalRotation(engine::Quaternion::AngleAxis(90, {0, 1, 0}));
  // A quarter turn about the y axis swings the forward direction from +z to +x. The point 10 units
  // along +x is then straight ahead, at depth 10.
  ExpectNear(camera.Forward(), {1, 0, 0});
  ExpectNear(camera.WorldToScreenPoint({10, 0, 0}), {500, 1000, 10});
}

TEST(Camera, MatricesProjectLikeWorldToScreenPoint) {
  for (engine::Projection projection :
       {engine::Projection::kPerspective, engine::Projection::kOrthographic}) {
    UiFixture ui;
    engine::Camera& camera = MakeCamera(ui, projection);
    camera.Owner().SetLocalRotation(engine::Quaternion::Euler(-15, 40, 0));
    // Vectors are multiplied on the right, so the view matrix applies first and the projection
    // second. Swapping the factors would break every check below.
    engine::Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (engine::Vector3 screen : {engine::Vector3{250, 500, 4}, engine::Vector3{900, 100, 20}}) {
      engine::Vector3 world = camera.ScreenToWorldPoint(screen);
      engine::Vector4 clip = viewProjection * engine::Vector4{world.x, world.y, world.z, 1};
      // Dividing by w gives -1 to 1 across the screen, which is then scaled to pixels: -0.5
      // becomes 0.5 * 0.5 * 1000 = 250, the x of the first point.
      float x = (clip.x / clip.w + 1) * 0.5f * 1000;
      float y = (clip.y / clip.w + 1) * 0.5f * 2000;
      EXPECT_NEAR(x, screen.x, 0.05f);
      EXPECT_NEAR(y, screen.y, 0.05f);
    }
    // Depth runs from 0 at the near plane to 1 at the far plane.
    for (auto [depth, expected] :
         {std::pair{camera.NearClipPlane(), 0.0f}, std::pair{camera.FarClipPlane(), 1.0f}}) {
      engine::Vector3 world = camera.ScreenToWorldPoint({500, 1000, depth});
      engine::Vector4 clip = viewProjection * engine::Vector4{world.x, world.y, world.z, 1};
      EXPECT_NEAR(clip.z / clip.w, expected, 1e-3f);
    }
  }
}

TEST(Camera, RaysStartOnTheNearPlaneAndPassThroughTheScreenPoint) {
  UiFixture ui;
  engine::Camera& perspective = MakeCamera(ui, engine::Projection::kPerspective);
  engine::Ray ray = perspective.ScreenPointToRay({200, 1500});
  ExpectNear(ray.origin, perspective.ScreenToWorldPoint({200, 1500, 0.3f}));
  EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
  // A deeper point under the same pixel must lie on the ray, so the normalized step from the
  // origin to it has to equal the direction.
  engine::Vector3 far = perspective.ScreenToWorldPoint({200, 1500, 40});
  ExpectNear((far - ray.origin).Normalized(), ray.direction);

  engine::Camera& orthographic = MakeCamera(ui, engine::Projection::kOrthographic);
  engine::Ray parallel = orthographic.ScreenPointToRay({200, 1500});
  // Orthographic rays don't fan out: even away from the centre the direction is the camera's
  // forward, +z here.
  ExpectNear(parallel.direction, {0, 0, 1});
}

TEST(Camera, MainIsTheFirstActiveCameraMarkedMain) {
  UiFixture ui;
  EXPECT_EQ(engine::Camera::Main(ui.GetRuntime()), nullptr);
  engine::Camera& other = MakeCamera(ui, engine::Projection::kPerspective);
  engine::Camera& hidden = MakeCamera(ui, engine::Projection::kPerspective);
  hidden.SetRole(engine::CameraRole::kMain);
  // Hiding the owner leaves the role in place but takes the camera out of the search, so the next
  // lookup still finds none.
  hidden.Owner().Hide();
  EXPECT_EQ(engine::Camera::Main(ui.GetRuntime()), nullptr);
  engine::Camera& main = MakeCamera(ui, engine::Projection::kPerspective);
  main.SetRole(engine::CameraRole::kMain);
  EXPECT_EQ(engine::Camera::Main(ui.GetRuntime()), &main);
  hidden.Owner().Show();
  // The hidden camera was created before the other marked one, so it wins once shown. The answer
  // changes between calls, so callers shouldn't hold on to the pointer across such changes.
  EXPECT_EQ(engine::Camera::Main(ui.GetRuntime()), &hidden);
  EXPECT_FALSE(other.IsMain());
}

}  // namespace
}  // namespace wardlux::testing
