// Layout rectangles on a 1000 x 2000 screen-pixel canvas: anchors, pivots
// and sizes, stretched children following a resized parent, the two ways of
// naming a position, and world space under nested rotation and scale.

#include <gtest/gtest.h>

#include "engine/ui/layout_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

// Builds small UI hierarchies through the fixture, places rectangles by anchors, pivot, size delta
// and anchored position, and checks the sizes and world positions that result. World coordinates
// are screen pixels counted from the lower-left corner, so the canvas centre, where rectangles
// with centred anchors start, is (500, 1000). The table-driven cases cover one rectangle directly
// under the canvas; the separate tests cover parents, rotation, scenes opened from a builder and
// copies of templates. Except in the live-scene test, results are read straight after the setters,
// with no frame run in between.
constexpr float kTolerance = 1e-3f;

// The type of the first argument picks the overload, so callers can pass the expected value as a
// plain braced list. Each axis has a non-fatal check, so a wrong x does not hide a wrong y.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

struct PlacementCase {
  const char* name;
  engine::Vector2 anchorMin;
  engine::Vector2 anchorMax;
  engine::Vector2 pivot;
  // Added to the parent's span between the anchors. With coinciding anchors it is the whole size;
  // with stretched ones a negative value is an inset.
  engine::Vector2 sizeDelta;
  // Offset of the pivot from a reference point that lies between the anchors at the pivot's own
  // fraction.
  engine::Vector2 anchored;
  engine::Vector2 size;
  // Expected lower-left corner in world pixels.
  engine::Vector2 lowerLeft;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlacementCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, PutsTheRectangleWhereItsAnchorsAndPivotSay) {
  const PlacementCase& c = GetParam();
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& rect = ui.MakeRect(canvas.Owner(), "Rect", c.sizeDelta);
  rect.SetAnchors(c.anchorMin, c.anchorMax);
  rect.SetPivot(c.pivot);
  rect.SetAnchoredPosition(c.anchored);

  ExpectNear(rect.Size(), c.size);
  // Corner 0 is the lower left and corner 2 the upper right, so together they fix both position
  // and extent.
  auto corners = rect.WorldCorners();
  ExpectNear(corners[0], engine::Vector3(c.lowerLeft.x, c.lowerLeft.y, 0));
  ExpectNear(corners[2], engine::Vector3(c.lowerLeft.x + c.size.x, c.lowerLeft.y + c.size.y, 0));
  // Reading the position back shows that the layout did not alter the value that was set.
  ExpectNear(rect.AnchoredPosition(), c.anchored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlacementCase{"Centre",
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {0.5f, 0.5f},
                      {200, 100},
                      {0, 0},
                      {200, 100},
                      {400, 950}},
        PlacementCase{
            "LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {10, 20}, {200, 100}, {10, 20}},
        PlacementCase{"UpperRightCorner",
                      {1, 1},
                      {1, 1},
                      {1, 1},
                      {200, 100},
                      {-10, -20},
                      {200, 100},
                      {790, 1880}},
        PlacementCase{"TopEdgeCentredPivot",
                      {0, 1},
                      {0, 1},
                      {0.5f, 0.5f},
                      {200, 100},
                      {100, -50},
                      {200, 100},
                      {0, 1900}},
        PlacementCase{"StretchedWithInset",
                      {0, 0},
                      {1, 1},
                      {0.5f, 0.5f},
                      {-100, -200},
                      {0, 0},
                      {900, 1800},
                      {50, 100}},
        PlacementCase{
            "TopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, 300}, {0, 0}, {1000, 300}, {0, 1700}},
        PlacementCase{"StretchedOffCentrePivot",
                      {0, 0},
                      {1, 0},
                      {0.25f, 0},
                      {-200, 50},
                      {30, 40},
                      {800, 50},
                      {80, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutRect, LocalRectIsRelativeToThePivot) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& rect = ui.MakeRect(canvas.Owner(), "Rect", {200, 100});
  rect.SetPivot({0.25f, 0.75f});
  // The origin is minus pivot times size: -0.25 * 200 = -50 and -0.75 * 100 = -75.
  EXPECT_EQ(rect.Rect(), engine::Rect(-50, -75, 200, 100));
}

TEST(LayoutRect, RootOfAScreenPixelCanvasCoversTheScreenWithItsPivotAtTheCentre) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& root = *canvas.Owner().GetComponent<engine::LayoutRect>();
  ExpectNear(root.Size(), {1000, 2000});
  ExpectNear(root.Pivot(), {0.5f, 0.5f});
  ExpectNear(root.WorldPosition(), {500, 1000, 0});
  EXPECT_EQ(root.Rect(), engine::Rect(-500, -1000, 1000, 2000));
}

TEST(LayoutRect, StretchedChildrenResizeAndPinnedChildrenFollowWhenTheParentResizes) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& parent = ui.MakeRect(canvas.Owner(), "Panel", {400, 200});
  engine::LayoutRect& fill = ui.MakeRect(parent.Owner(), "Fill", {-20, -20});
  // The size delta of -20 now counts against the full parent, leaving 10 units free on each side.
  fill.SetAnchors({0, 0}, {1, 1});
  engine::LayoutRect& corner = ui.MakeRect(parent.Owner(), "Corner", {50, 50}, {-5, -5});
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  ExpectNear(fill.Size(), {380, 180});
  // The parent's upper-right corner is (200, 100) from its pivot, and the anchored position adds
  // (-5, -5).
  ExpectNear(corner.LocalPosition().XY(), {195, 95});

  parent.SetSizeDelta({600, 300});

  ExpectNear(fill.Size(), {580, 280});
  ExpectNear(corner.Size(), {50, 50});
  ExpectNear(corner.LocalPosition().XY(), {295, 145});
  ExpectNear(corner.AnchoredPosition(), {-5, -5});
  // The pivot is the upper-right corner itself, so this corner is the panel's centre plus the
  // local position.
  ExpectNear(corner.WorldCorners()[2], {500 + 295, 1000 + 145, 0});
}

TEST(LayoutRect, LocalPositionAndAnchoredPositionDescribeTheSamePlacement) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& parent = ui.MakeRect(canvas.Owner(), "Panel", {400, 200});
  engine::LayoutRect& child = ui.MakeRect(parent.Owner(), "Child", {20, 20});
  child.SetAnchors({0, 0}, {0, 0});

  child.SetAnchoredPosition({30, 40});
  // The parent's lower-left corner is (-200, -100) from its pivot; adding (30, 40) gives (-170,
  // -60).
  ExpectNear(child.LocalPosition().XY(), {-170, -60});

  // Moving the object itself (as drag handlers do) moves anchoredPosition.
  child.Owner().SetLocalPosition({0, 0, 5});
  ExpectNear(child.AnchoredPosition(), {200, 100});

  // New anchors keep anchoredPosition, so the object moves.
  child.SetAnchors({1, 1}, {1, 1});
  ExpectNear(child.AnchoredPosition(), {200, 100});
  // The reference point is now (200, 100), and the kept offset of (200, 100) is added to it.
  ExpectNear(child.LocalPosition().XY(), {400, 200});
  // Anchoring works in x and y; the depth given to the object must survive it.
  EXPECT_FLOAT_EQ(child.LocalPosition().z, 5);
}

TEST(LayoutRect, SetSizeKeepsTheAnchors) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& parent = ui.MakeRect(canvas.Owner(), "Panel", {400, 200});
  engine::LayoutRect& bar = ui.MakeRect(parent.Owner(), "Bar", {0, 0});
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetSize({300, 50});
  // The anchors span 400 units across, so a width of 300 needs 300 - 400 = -100. They coincide
  // vertically, so the height passes through as 50.
  ExpectNear(bar.SizeDelta(), {-100, 50});
  ExpectNear(bar.Size(), {300, 50});
}

TEST(LayoutRect, WorldSpaceFollowsNestedRotationAndScale) {
  UiFixture ui;
  engine::Canvas& canvas = ui.MakeCanvas();
  engine::LayoutRect& parent = ui.MakeRect(canvas.Owner(), "Turned", {100, 100});
  parent.SetLocalRotationZ(90);
  parent.SetLocalScale({2, 2, 1});
  engine::LayoutRect& child = ui.MakeRect(parent.Owner(), "Child", {100, 50}, {50, 0});

  // The child's centre is 50 units right of the parent's pivot, which after
  // the turn and the doubling is 100 pixels up.
  ExpectNear(child.WorldPosition(), {500, 1100, 0});
  auto corners = child.WorldCorners();
  // The child's own lower-left corner (-50, -25) turns to (25, -50), doubled.
  ExpectNear(corners[0], {550, 1000, 0});
  // The opposite corner (50, 25), measured from the child's centre, turns to (-25, 50) and doubles
  // to (-50, 100).
  ExpectNear(corners[2], {450, 1200, 0});
  EXPECT_NEAR(child.WorldRotationZ(), 90, kTolerance);

  child.SetLocalRotationZ(30);
  EXPECT_NEAR(child.WorldRotationZ(), 120, kTolerance);
  EXPECT_NEAR(child.LocalRotationZ(), 30, kTolerance);
  parent.SetLocalRotationZ(350);
  // The sum 350 + 30 = 380 is reported wrapped to 20.
  EXPECT_NEAR(child.WorldRotationZ(), 20, kTolerance);

  // Back from world to local space.
  ExpectNear(child.InverseTransformPoint(child.WorldPosition()), {0, 0, 0});
}

TEST(LayoutRect, AuthoredPlacementHoldsOnceTheSceneIsLive) {
  UiFixture ui;
  engine::LayoutRect* badge = nullptr;
  // The placement is set inside the builder, and the pointer taken there is used after the scene
  // has opened.
  ui.t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::LayoutRect>();
    root.AddComponent<engine::Canvas>();
    engine::SceneObject& object = root.CreateChild("Badge");
    badge = &object.AddComponent<engine::LayoutRect>();
    badge->SetAnchors({1, 0}, {1, 0});
    badge->SetPivot({1, 0});
    badge->SetSizeDelta({80, 40});
    badge->SetAnchoredPosition({-10, 10});
  });
  ui.Frame();
  // The right edge is 1000 - 10 = 990, so the left one is 990 - 80 = 910.
  ExpectNear(badge->WorldCorners()[0], {910, 10, 0});
  ExpectNear(badge->AnchoredPosition(), {-10, 10});
}

TEST(LayoutRect, ACopyOfATemplateKeepsItsAnchoredPositionUnderItsNewParent) {
  UiFixture ui;
  engine::SceneObject* templateObject = nullptr;
  ui.t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateRoot("Canvas");
    root.AddComponent<engine::LayoutRect>();
    root.AddComponent<engine::Canvas>();
    // The template is created on the scene and not under the canvas, so the copy meets its 1000 x
    // 2000 parent when it is instantiated.
    templateObject = &scene.CreateTemplate("Row");
    engine::LayoutRect& rect = templateObject->AddComponent<engine::LayoutRect>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({300, 100});
    rect.SetAnchoredPosition({20, -30});
  });
  engine::SceneObject& root = *ui.t.runtime->ActiveScene()->Root(0);
  engine::SceneObject& copy = ui.t.runtime->Instantiate(*templateObject, &root);
  engine::LayoutRect& rect = *copy.GetComponent<engine::LayoutRect>();
  ExpectNear(rect.AnchoredPosition(), {20, -30});
  // Corner 1 is the upper left, which is also the pivot here: x is 0 + 20 and y is 2000 - 30 =
  // 1970.
  ExpectNear(rect.WorldCorners()[1], {20, 1970, 0});
}

}  // namespace
}  // namespace wardlux::testing
