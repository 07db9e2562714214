// Canvases on a 1000 x 2000 screen: the root's size under scale factors,
// camera canvases covering the view exactly, and conversions between screen
// points and rectangles through both kinds of canvas.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_conversions.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

// Compares component by component, so a failure says which axis is off. The default tolerance
// suits screen pixels and canvas units; tests that go through a camera and back pass a wider one.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The rectangle sits on the canvas's own object. The pointer is dereferenced without a check, so
// the canvas's owner must have a LayoutRect.
engine::LayoutRect& RootOf(engine::Canvas& canvas) {
  return *canvas.Owner().GetComponent<engine::LayoutRect>();
}

// The camera stands off the origin and is turned 20 degrees about y, so world axes and screen axes
// differ. A conversion that ignored the camera's position or rotation would miss the expected
// points.
engine::Camera& MakeCamera(UiFixture& ui, engine::Projection projection) {
  engine::SceneObject& object = ui.t.runtime->CreateObject("Camera");
  object.SetLocalPosition({3, 2, -20});
  object.SetLocalRotation(engine::Quaternion::Euler(0, 20, 0));
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.SetProjection(projection);
  return camera;
}

TEST(Canvas, AScaleFactorMakesCanvasUnitsLargerThanPixels) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  canvas.SetScaleFactor(2);
  // The size is the screen's divided by the factor: 1000 / 2 by 2000 / 2.
  ExpectNear(RootOf(canvas).Size(), {500, 1000});
  engine::LayoutRect& box = ui.MakeRect(canvas.Owner(), "Box", {100, 100});
  // World units are pixels on this canvas. The box is 100 units, so 200 pixels, around the
  // screen's centre (500, 1000): corner 0 is the lower left and corner 2 the upper right.
  auto corners = box.WorldCorners();
  ExpectNear(corners[0].XY(), {400, 900});
  ExpectNear(corners[2].XY(), {600, 1100});
  // 100 pixels right of the centre are 100 / 2 = 50 canvas units. The camera is null because the
  // canvas is laid out in screen pixels.
  std::optional<engine::Vector2> local =
      engine::ScreenPointToLocalPointInRect(box, {600, 1000}, nullptr);
  ASSERT_TRUE(local);
  ExpectNear(*local, {50, 0});
}

TEST(Canvas, ScalingWithTheScreenBlendsWidthAndHeightLogarithmically) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  canvas.SetScaleMode(engine::CanvasScaleMode::kScaleWithScreenSize);
  // The width ratio is 1000 / 500 = 2 and the height ratio 2000 / 2000 = 1, so the two ends of the
  // match setting give different factors: 0 takes the width's, 1 the height's.
  canvas.SetReferenceResolution({500, 2000});
  canvas.SetMatchWidthOrHeight(0);
  EXPECT_NEAR(canvas.ScaleFactor(), 2, 1e-5f);
  canvas.SetMatchWidthOrHeight(1);
  EXPECT_NEAR(canvas.ScaleFactor(), 1, 1e-5f);
  canvas.SetMatchWidthOrHeight(0.5f);
  // Halfway, the logarithms are averaged: 2^0.5 * 1^0.5 is about 1.414, where a plain average of
  // the ratios would give 1.5.
  EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(2.0f), 1e-5f);
  ExpectNear(RootOf(canvas).Size(), {1000 / std::sqrt(2.0f), 2000 / std::sqrt(2.0f)});
}

// Each TEST_P of this suite runs once for every projection listed in the instantiation below.
class CameraCanvas : public ::testing::TestWithParam<engine::Projection> {};

TEST_P(CameraCanvas, CoversTheViewExactly) {
  UiFixture ui;
  engine::Camera& camera = MakeCamera(ui, GetParam());
  engine::Canvas& canvas = ui.MakeCanvas();
  canvas.SetRenderMode(engine::CanvasRenderMode::kCamera);
  canvas.SetWorldCamera(&camera);
  canvas.SetPlaneDistance(15);
  EXPECT_EQ(canvas.EventCamera(), &camera);
  engine::LayoutRect& root = RootOf(canvas);
  // The root keeps the screen's size in pixels under both projections. How large it is in the
  // world is checked through the projected corners.
  ExpectNear(root.Size(), {1000, 2000});
  auto corners = root.WorldCorners();
  ExpectNear(engine::WorldToScreenPoint(&camera, corners[0]), {0, 0});
  ExpectNear(engine::WorldToScreenPoint(&camera, corners[2]), {1000, 2000});
  // The z of a projected point is its depth in front of the camera, which must equal the plane
  // distance set above.
  EXPECT_NEAR(camera.WorldToScreenPoint(root.WorldPosition()).z, 15, 1e-3f);

  // The camera moves; the canvas follows it.
  camera.Owner().SetLocalPosition({-7, 0, 4});
  // The corners are read again only after a whole frame has run. Corner 1 is the upper left, so it
  // must land on (0, 2000) once more.
  ui.Frame();
  ExpectNear(engine::WorldToScreenPoint(&camera, root.WorldCorners()[1]), {0, 2000});
}

TEST_P(CameraCanvas, ScreenPointsConvertToLocalPointsAndBack) {
  UiFixture ui;
  engine::Camera& camera = MakeCamera(ui, GetParam());
  engine::Canvas& canvas = ui.MakeCanvas();
  canvas.SetRenderMode(engine::CanvasRenderMode::kCamera);
  canvas.SetWorldCamera(&camera);
  engine::LayoutRect& box = ui.MakeRect(canvas.Owner(), "Box", {300, 200}, {100, -200});
  box.SetLocalRotationZ(30);

  // All three points lie inside the 300 x 200 box, whose local range is -150 to 150 by -100 to
  // 100. The last is 10 units from two edges, so the containment check below also holds near a
  // corner.
  for (engine::Vector2 local :
       {engine::Vector2{0, 0}, engine::Vector2{20, 10}, engine::Vector2{-140, 90}}) {
    // Goes out from local to world to screen, then back from the screen to local. The 30 degree
    // turn means that swapped or unrotated axes would not return the starting point.
    engine::Vector2 screen =
        engine::WorldToScreenPoint(&camera, box.TransformPoint(engine::Vector3(local)));
    std::optional<engine::Vector2> back =
        engine::ScreenPointToLocalPointInRect(box, screen, &camera);
    ASSERT_TRUE(back);
    ExpectNear(*back, local, 0.05f);
    EXPECT_TRUE(engine::RectContainsScreenPoint(box, screen, &camera));
  }
  // The root's centre is the screen's centre, and its local point there is
  // its pivot.
  std::optional<engine::Vector2> centre =
      engine::ScreenPointToLocalPointInRect(RootOf(canvas), {500, 1000}, &camera);
  ASSERT_TRUE(centre);
  ExpectNear(*centre, {0, 0}, 0.05f);
  // The box's centre is near (600, 800) on the screen and its corners are about 180 pixels away
  // from it, so (5, 5) is well outside.
  EXPECT_FALSE(engine::RectContainsScreenPoint(box, {5, 5}, &camera));
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraCanvas,
                         ::testing::Values(engine::Projection::kPerspective,
                                           engine::Projection::kOrthographic),
                         [](const auto& info) {
                           // The name becomes the test's suffix in place of the default index.
                           // GoogleTest needs these names to be unique and without spaces.
                           return info.param == engine::Projection::kPerspective ? "Perspective"
                                                                                 : "Orthographic";
                         });

TEST(Canvas, ACameraCanvasWithoutACameraIsDrawnInScreenPixels) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  // The mode is set but no world camera is given, so the event camera is null and the root's
  // centre falls at x = 1000 / 2, as on a screen-pixel canvas.
  canvas.SetRenderMode(engine::CanvasRenderMode::kCamera);
  EXPECT_EQ(canvas.EventCamera(), nullptr);
  EXPECT_NEAR(RootOf(canvas).WorldPosition().x, 500, 1e-3f);
}

TEST(Canvas, ScreenPointsConvertThroughAScreenPixelCanvas) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& box = ui.MakeRect(canvas.Owner(), "Box", {200, 100}, {-100, 300});
  box.SetLocalRotationZ(90);
  box.SetLocalScale({2, 2, 1});

  // The box's centre is at (400, 1300); its local x runs up the screen and
  // every unit is two pixels.
  std::optional<engine::Vector2> local =
      engine::ScreenPointToLocalPointInRect(box, {400, 1340}, nullptr);
  ASSERT_TRUE(local);
  ExpectNear(*local, {20, 0});
  ExpectNear(engine::WorldToScreenPoint(nullptr, box.TransformPoint({20, 0, 0})), {400, 1340});
  // World x and y equal screen pixels here, so the world point repeats the screen point.
  std::optional<engine::Vector3> world =
      engine::ScreenPointToWorldPointInRect(box, {400, 1340}, nullptr);
  ASSERT_TRUE(world);
  ExpectNear(world->XY(), {400, 1340});
  // Turned and doubled, the box covers x 300 to 500 and y 1100 to 1500. Without the turn it would
  // cover x 200 to 600 and y 1200 to 1400, and both of these answers would be reversed.
  EXPECT_TRUE(engine::RectContainsScreenPoint(box, {350, 1450}, nullptr));
  EXPECT_FALSE(engine::RectContainsScreenPoint(box, {280, 1300}, nullptr));
}

TEST(Canvas, ConversionFailsWhenTheRectangleIsEdgeOnOrScaledAway) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& edgeOn = ui.MakeRect(canvas.Owner(), "EdgeOn", {200, 100});
  // A quarter turn about y makes the rectangle's plane parallel to the line of sight, so the
  // screen point has no single point on it and the result is empty.
  edgeOn.Owner().SetLocalRotation(engine::Quaternion::AngleAxis(90, {0, 1, 0}));
  EXPECT_FALSE(engine::ScreenPointToLocalPointInRect(edgeOn, {500, 1000}, nullptr));
  engine::LayoutRect& flat = ui.MakeRect(canvas.Owner(), "Flat", {200, 100});
  // With an x scale of zero every local x lands in the same place, so there is no way back to a
  // local point, and the containment test answers false as well.
  flat.SetLocalScale({0, 1, 1});
  EXPECT_FALSE(engine::ScreenPointToLocalPointInRect(flat, {500, 1000}, nullptr));
  EXPECT_FALSE(engine::RectContainsScreenPoint(flat, {500, 1000}, nullptr));
}

TEST(Canvas, NearestAndRootCanvasesAreFoundFromAnyObjectBelow) {
  UiFixture ui;
  engine::Canvas& root = ui.MakeCanvas();
  engine::LayoutRect& panel = ui.MakeRect(root.Owner(), "Panel", {100, 100});
  // The panel carries a canvas of its own, so the leaf has two canvases above it: the nearest
  // search stops at this one, the root search goes on past it.
  engine::Canvas& nested = panel.Owner().AddComponent<engine::Canvas>();
  engine::LayoutRect& leaf = ui.MakeRect(panel.Owner(), "Leaf", {10, 10});
  EXPECT_EQ(engine::Canvas::FindNearest(leaf.Owner()), &nested);
  EXPECT_EQ(engine::Canvas::FindRoot(leaf.Owner()), &root);
  EXPECT_EQ(nested.RootCanvas(), &root);
  EXPECT_TRUE(root.IsRootCanvas());
  EXPECT_FALSE(nested.IsRootCanvas());
  // An object with no canvas above it gives null, which callers have to expect.
  EXPECT_EQ(engine::Canvas::FindNearest(ui.t.runtime->CreateObject("Loose")), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
