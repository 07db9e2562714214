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

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

LayoutRect& RootOf(Canvas& canvas) {
  return *canvas.Owner().GetComponent<LayoutRect>();
}

Camera& MakeCamera(UiFixture& ui, Projection projection) {
  SceneObject& object = ui.t.runtime->CreateObject("Camera");
  object.SetLocalPosition({3, 2, -20});
  object.SetLocalRotation(Quaternion::Euler(0, 20, 0));
  Camera& camera = object.AddComponent<Camera>();
  camera.SetProjection(projection);
  return camera;
}

TEST(Canvas, AScaleFactorMakesCanvasUnitsLargerThanPixels) {
  UiFixture ui;
  Canvas& canvas = ui.MakeCanvas();
  canvas.SetScaleFactor(2);
  ExpectNear(RootOf(canvas).Size(), {500, 1000});
  LayoutRect& box = ui.MakeRect(canvas.Owner(), "Box", {100, 100});
  auto corners = box.WorldCorners();
  ExpectNear(corners[0].XY(), {400, 900});
  ExpectNear(corners[2].XY(), {600, 1100});
  std::optional<Vector2> local = ScreenPointToLocalPointInRect(box, {600, 1000}, nullptr);
  ASSERT_TRUE(local);
  ExpectNear(*local, {50, 0});
}

TEST(Canvas, ScalingWithTheScreenBlendsWidthAndHeightLogarithmically) {
  UiFixture ui;
  Canvas& canvas = ui.MakeCanvas();
  canvas.SetScaleMode(CanvasScaleMode::kScaleWithScreenSize);
  canvas.SetReferenceResolution({500, 2000});
  canvas.SetMatchWidthOrHeight(0);
  EXPECT_NEAR(canvas.ScaleFactor(), 2, 1e-5f);
  canvas.SetMatchWidthOrHeight(1);
  EXPECT_NEAR(canvas.ScaleFactor(), 1, 1e-5f);
  canvas.SetMatchWidthOrHeight(0.5f);
  EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(2.0f), 1e-5f);
  ExpectNear(RootOf(canvas).Size(), {1000 / std::sqrt(2.0f), 2000 / std::sqrt(2.0f)});
}

class CameraCanvas : public ::testing::TestWithParam<Projection> {};

TEST_P(CameraCanvas, CoversTheViewExactly) {
  UiFixture ui;
  Camera& camera = MakeCamera(ui, GetParam());
  Canvas& canvas = ui.MakeCanvas();
  canvas.SetRenderMode(CanvasRenderMode::kCamera);
  canvas.SetWorldCamera(&camera);
  canvas.SetPlaneDistance(15);
  EXPECT_EQ(canvas.EventCamera(), &camera);
  LayoutRect& root = RootOf(canvas);
  ExpectNear(root.Size(), {1000, 2000});
  auto corners = root.WorldCorners();
  ExpectNear(WorldToScreenPoint(&camera, corners[0]), {0, 0});
  ExpectNear(WorldToScreenPoint(&camera, corners[2]), {1000, 2000});
  EXPECT_NEAR(camera.WorldToScreenPoint(root.WorldPosition()).z, 15, 1e-3f);

  // The camera moves; the canvas follows it.
  camera.Owner().SetLocalPosition({-7, 0, 4});
  ui.Frame();
  ExpectNear(WorldToScreenPoint(&camera, root.WorldCorners()[1]), {0, 2000});
}

TEST_P(CameraCanvas, ScreenPointsConvertToLocalPointsAndBack) {
  UiFixture ui;
  Camera& camera = MakeCamera(ui, GetParam());
  Canvas& canvas = ui.MakeCanvas();
  canvas.SetRenderMode(CanvasRenderMode::kCamera);
  canvas.SetWorldCamera(&camera);
  LayoutRect& box = ui.MakeRect(canvas.Owner(), "Box", {300, 200}, {100, -200});
  box.SetLocalRotationZ(30);

  for (Vector2 local : {Vector2{0, 0}, Vector2{20, 10}, Vector2{-140, 90}}) {
    Vector2 screen = WorldToScreenPoint(&camera, box.TransformPoint(Vector3(local)));
    std::optional<Vector2> back = ScreenPointToLocalPointInRect(box, screen, &camera);
    ASSERT_TRUE(back);
    ExpectNear(*back, local, 0.05f);
    EXPECT_TRUE(RectContainsScreenPoint(box, screen, &camera));
  }
  // The root's centre is the screen's centre, and its local point there is
  // its pivot.
  std::optional<Vector2> centre =
      ScreenPointToLocalPointInRect(RootOf(canvas), {500, 1000}, &camera);
  ASSERT_TRUE(centre);
  ExpectNear(*centre, {0, 0}, 0.05f);
  EXPECT_FALSE(RectContainsScreenPoint(box, {5, 5}, &camera));
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraCanvas,
                         ::testing::Values(Projection::kPerspective, Projection::kOrthographic),
                         [](const auto& info) {
                           return info.param == Projection::kPerspective ? "Perspective"
                                                                         : "Orthographic";
                         });

TEST(Canvas, ACameraCanvasWithoutACameraIsDrawnInScreenPixels) {
  UiFixture ui;
  Canvas& canvas = ui.MakeCanvas();
  canvas.SetRenderMode(CanvasRenderMode::kCamera);
  EXPECT_EQ(canvas.EventCamera(), nullptr);
  EXPECT_NEAR(RootOf(canvas).WorldPosition().x, 500, 1e-3f);
}

TEST(Canvas, ScreenPointsConvertThroughAScreenPixelCanvas) {
  UiFixture ui;
  Canvas& canvas = ui.MakeCanvas();
  LayoutRect& box = ui.MakeRect(canvas.Owner(), "Box", {200, 100}, {-100, 300});
  box.SetLocalRotationZ(90);
  box.SetLocalScale({2, 2, 1});

  // The box's centre is at (400, 1300); its local x runs up the screen and
  // every unit is two pixels.
  std::optional<Vector2> local = ScreenPointToLocalPointInRect(box, {400, 1340}, nullptr);
  ASSERT_TRUE(local);
  ExpectNear(*local, {20, 0});
  ExpectNear(WorldToScreenPoint(nullptr, box.TransformPoint({20, 0, 0})), {400, 1340});
  std::optional<Vector3> world = ScreenPointToWorldPointInRect(box, {400, 1340}, nullptr);
  ASSERT_TRUE(world);
  ExpectNear(world->XY(), {400, 1340});
  EXPECT_TRUE(RectContainsScreenPoint(box, {350, 1450}, nullptr));
  EXPECT_FALSE(RectContainsScreenPoint(box, {280, 1300}, nullptr));
}

TEST(Canvas, ConversionFailsWhenTheRectangleIsEdgeOnOrScaledAway) {
  UiFixture ui;
  Canvas& canvas = ui.MakeCanvas();
  LayoutRect& edgeOn = ui.MakeRect(canvas.Owner(), "EdgeOn", {200, 100});
  edgeOn.Owner().SetLocalRotation(Quaternion::AngleAxis(90, {0, 1, 0}));
  EXPECT_FALSE(ScreenPointToLocalPointInRect(edgeOn, {500, 1000}, nullptr));
  LayoutRect& flat = ui.MakeRect(canvas.Owner(), "Flat", {200, 100});
  flat.SetLocalScale({0, 1, 1});
  EXPECT_FALSE(ScreenPointToLocalPointInRect(flat, {500, 1000}, nullptr));
  EXPECT_FALSE(RectContainsScreenPoint(flat, {500, 1000}, nullptr));
}

TEST(Canvas, NearestAndRootCanvasesAreFoundFromAnyObjectBelow) {
  UiFixture ui;
  Canvas& root = ui.MakeCanvas();
  LayoutRect& panel = ui.MakeRect(root.Owner(), "Panel", {100, 100});
  Canvas& nested = panel.Owner().AddComponent<Canvas>();
  LayoutRect& leaf = ui.MakeRect(panel.Owner(), "Leaf", {10, 10});
  EXPECT_EQ(Canvas::FindNearest(leaf.Owner()), &nested);
  EXPECT_EQ(Canvas::FindRoot(leaf.Owner()), &root);
  EXPECT_EQ(nested.RootCanvas(), &root);
  EXPECT_TRUE(root.IsRootCanvas());
  EXPECT_FALSE(nested.IsRootCanvas());
  EXPECT_EQ(Canvas::FindNearest(ui.t.runtime->CreateObject("Loose")), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
