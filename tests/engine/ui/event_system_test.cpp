// Routing of presses, releases, clicks and drags: the topmost graphic wins,
// hidden objects and pass-through graphics do not catch presses, events
// bubble to the nearest handler, a press that travels becomes a drag and no
// longer clicks, and events name the press camera.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_conversions.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/pointer_probe.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

using ::testing::ElementsAre;

// Two overlapping 200 x 200 images on a screen-pixel canvas, "Back" drawn
// first and "Front" 100 pixels to its right, each with a probe.
class Overlap : public ::testing::Test {
 protected:
  // Around the screen's centre (500, 1000), the back covers x 350 to 550 and the front x 450 to
  // 650, both y 900 to 1100. They overlap from x 450 to 550.
  Overlap() {
    canvas = &ui.MakeCanvas();
    back = &ui.MakeImage(canvas->Owner(), "Back", {200, 200}, {-50, 0}).Owner();
    front = &ui.MakeImage(canvas->Owner(), "Front", {200, 200}, {50, 0}).Owner();
    back->AddComponent<PressProbe>(journal, "back");
    front->AddComponent<PressProbe>(journal, "front");
  }

  static constexpr engine::Vector2 kOverlap{500, 1000};
  // Left of the front's edge at 450 but still on the back.
  static constexpr engine::Vector2 kBackOnly{420, 1000};

  UiFixture ui;
  // Both probes write to this one journal, so a test sees the order of events across objects and
  // also any event that reached the wrong one.
  EventJournal journal = MakeEventJournal();
  engine::Canvas* canvas = nullptr;
  engine::SceneObject* back = nullptr;
  engine::SceneObject* front = nullptr;
};

TEST_F(Overlap, TheGraphicDrawnLastReceivesThePress) {
  ui.Tap(kOverlap);
  EXPECT_THAT(*journal, ElementsAre("front.down", "front.up", "front.click"));
  // ElementsAre matches the whole journal, so the first tap's entries have to go before the second
  // is checked.
  journal->clear();
  // Siblings draw in order, so moving the front to the first place makes the back the last one
  // drawn.
  front->SetAsFirstSibling();
  ui.Tap(kOverlap);
  EXPECT_THAT(*journal, ElementsAre("back.down", "back.up", "back.click"));
  EXPECT_EQ(ui.ui->Events().ObjectAt(kBackOnly), back);
}

TEST_F(Overlap, CanvasesDrawInSortingOrderWhateverTheirTreeOrder) {
  // This canvas comes later in the tree and fills the screen, so it takes the first tap. Raising
  // the other canvas's sorting order to 1 then outweighs the tree order.
  engine::Canvas& later = ui.MakeCanvas("Later");
  ui.MakeImage(later.Owner(), "Cover", {1000, 2000})
      .Owner()
      .AddComponent<PressProbe>(journal, "cover");
  ui.Tap(kOverlap);
  canvas->SetSortingOrder(1);
  ui.Tap(kOverlap);
  EXPECT_THAT(*journal, ElementsAre("cover.down", "cover.up", "cover.click", "front.down",
                                    "front.up", "front.click"));
}

TEST_F(Overlap, HiddenObjectsReceiveNothing) {
  front->Hide();
  ui.Tap(kOverlap);
  // With both hidden the second tap finds nothing, so the journal keeps just the three entries of
  // the first.
  back->Hide();
  ui.Tap(kOverlap);
  EXPECT_THAT(*journal, ElementsAre("back.down", "back.up", "back.click"));
  // A hidden ancestor hides its whole subtree.
  back->Show();
  // Both images are shown again, so only the hidden canvas object can account for the third tap
  // leaving no entry.
  front->Show();
  canvas->Owner().Hide();
  ui.Tap(kOverlap);
  EXPECT_THAT(*journal, ElementsAre("back.down", "back.up", "back.click"));
}

TEST_F(Overlap, AGraphicThatPassesPressesThroughLetsTheOneBelowHaveThem) {
  // The front stays visible and keeps its probe; it merely stops catching presses.
  front->GetComponent<engine::Image>()->SetPointerTarget(engine::PointerTarget::kPassesThrough);
  ui.Tap(kOverlap);
  EXPECT_THAT(*journal, ElementsAre("back.down", "back.up", "back.click"));
}

TEST_F(Overlap, AClickNeedsTheReleaseOverThePressedObject) {
  // Pressed on the front near its left edge and released just across it,
  // closer than the drag threshold.
  ui.Press({452, 1000});
  // The travel is 5 pixels, below the threshold of about 9.26, so no drag is what prevents the
  // click: x 447 is past the front's edge at 450, over the back. The pressed object still hears
  // the release, and the back hears nothing.
  ui.Release({447, 1000});
  EXPECT_THAT(*journal, ElementsAre("front.down", "front.up"));
}

TEST_F(Overlap, APressAndReleaseWithinOneFrameIsStillATap) {
  // Both inputs arrive before a frame runs, so they must be handled one after the other. Looking
  // only at the pointer's state at the frame would miss the tap.
  ui.GetInput().PointerDown(kOverlap.x, kOverlap.y);
  ui.GetInput().PointerUp(kOverlap.x, kOverlap.y);
  ui.Frame();
  EXPECT_THAT(*journal, ElementsAre("front.down", "front.up", "front.click"));
}

TEST_F(Overlap, AnObjectHiddenDuringThePressHearsNoRelease) {
  ui.Press(kOverlap);
  front->Hide();
  // The back is now the topmost image at this point, yet it gets no release either, because it was
  // not the object pressed.
  ui.Release(kOverlap);
  EXPECT_THAT(*journal, ElementsAre("front.down"));
}

TEST(EventRouting, EventsBubbleToTheNearestAncestorThatHandlesThem) {
  UiFixture ui;
  EventJournal journal = MakeEventJournal();
  engine::Canvas* canvas = &ui.MakeCanvas();
  // The row has no graphic of its own, so it is the icon that catches the press, and the event
  // climbs from there to the row's probe.
  engine::LayoutRect& row = ui.MakeRect(canvas->Owner(), "Row", {400, 100});
  row.Owner().AddComponent<PressProbe>(journal, "row");
  engine::LayoutRect& icon = ui.MakeImage(row.Owner(), "Icon", {50, 50});
  ui.Tap({500, 1000});
  EXPECT_THAT(*journal, ElementsAre("row.down", "row.up", "row.click"));
  const engine::PointerEvent& event = row.Owner().GetComponent<PressProbe>()->last;
  // The event names the object that was hit, not the ancestor that handled it.
  EXPECT_EQ(event.pressObject, &icon.Owner());
  EXPECT_EQ(event.hoverObject, &icon.Owner());
  // A screen-pixel canvas has no camera to report.
  EXPECT_EQ(event.pressCamera, nullptr);
  EXPECT_EQ(event.position, engine::Vector2(500, 1000));
}

// A list row with a press handler inside a draggable list.
class DragOverRow : public ::testing::Test {
 protected:
  // The row lies on the list, both around the screen's centre. The row handles presses and the
  // list handles drags, so one press on the row can serve both.
  DragOverRow() {
    engine::Canvas* canvas = &ui.MakeCanvas();
    list = &ui.MakeImage(canvas->Owner(), "List", {600, 1000}).Owner();
    list->AddComponent<DragProbe>(journal, "list");
    row = &ui.MakeImage(*list, "Row", {600, 100}).Owner();
    row->AddComponent<PressProbe>(journal, "row");
  }

  UiFixture ui;
  EventJournal journal = MakeEventJournal();
  engine::SceneObject* list = nullptr;
  engine::SceneObject* row = nullptr;
};

TEST_F(DragOverRow, TheThresholdOnAThousandPixelScreenIsScaledFromTen) {
  // About 9.26 pixels: ten, scaled by the screen's width over 1080.
  EXPECT_NEAR(ui.ui->Events().DragThreshold(), 10.0f * 1000 / 1080, 1e-4f);
}

TEST_F(DragOverRow, AShortWobbleStillClicks) {
  ui.Press({500, 1000});
  // The travel is the square root of 4 * 4 + 5 * 5, about 6.4 pixels, which is below the
  // threshold. The list still gets initDrag, but no beginDrag, and the click goes through.
  ui.Move({504, 1005});
  ui.Release({504, 1005});
  EXPECT_THAT(*journal, ElementsAre("row.down", "list.initDrag", "row.up", "row.click"));
}

TEST_F(DragOverRow, APressThatTravelsBecomesADragOfTheListAndCancelsTheClick) {
  ui.Press({500, 1000});
  ui.Move({500, 1005});
  EXPECT_FALSE(ui.ui->Events().IsDragging());
  // 60 pixels from the press crosses the threshold, where the 5 of the move before did not.
  ui.Move({500, 1060});
  EXPECT_TRUE(ui.ui->Events().IsDragging());
  ui.Move({500, 1100});
  ui.Release({500, 1100});
  // The row's release comes as soon as the drag begins, ahead of the first drag event, and no
  // click follows. Letting go later only ends the drag.
  EXPECT_THAT(*journal, ElementsAre("row.down", "list.initDrag", "list.beginDrag", "row.up",
                                    "list.drag", "list.drag", "list.endDrag"));
  const engine::PointerEvent& last = list->GetComponent<DragProbe>()->last;
  // The press position stays where the pointer went down, while the position follows the pointer.
  EXPECT_EQ(last.pressPosition, engine::Vector2(500, 1000));
  EXPECT_EQ(last.position, engine::Vector2(500, 1100));
}

TEST(EventRouting, TravelWithoutADragHandlerOnlyCancelsTheClick) {
  UiFixture ui;
  EventJournal journal = MakeEventJournal();
  engine::Canvas& canvas = ui.MakeCanvas();
  ui.MakeImage(canvas.Owner(), "Row", {600, 100}).Owner().AddComponent<PressProbe>(journal, "row");
  ui.Press({500, 1000});
  ui.Move({500, 1040});
  EXPECT_FALSE(ui.ui->Events().IsDragging());
  // The release is back at the press point and over the row, so what cancels the click is the 40
  // pixels travelled in between, not the distance at the end. The row still hears its release.
  ui.Release({500, 1000});
  EXPECT_THAT(*journal, ElementsAre("row.down", "row.up"));
}

TEST(EventRouting, AMaskClipsPressesToItsRectangle) {
  UiFixture ui;
  EventJournal journal = MakeEventJournal();
  engine::Canvas& canvas = ui.MakeCanvas();
  // The window covers x 400 to 600 and the picture x 400 to 800, so 650 is on the picture but
  // masked, and 550 is on both.
  engine::LayoutRect& window = ui.MakeRect(canvas.Owner(), "Window", {200, 200});
  window.Owner().AddComponent<engine::RectMask>();
  // A picture twice the window's width, half of it outside.
  ui.MakeImage(window.Owner(), "Picture", {400, 100}, {100, 0})
      .Owner()
      .AddComponent<PressProbe>(journal, "picture");
  ui.Tap({650, 1000});  // on the picture, outside the window
  EXPECT_TRUE(journal->empty());
  ui.Tap({550, 1000});
  EXPECT_THAT(*journal, ElementsAre("picture.down", "picture.up", "picture.click"));
}

TEST(EventRouting, PressesOnACameraCanvasCarryItsCamera) {
  UiFixture ui;
  EventJournal journal = MakeEventJournal();
  engine::SceneObject& cameraObject = ui.t.runtime->CreateObject("Camera");
  cameraObject.SetLocalPosition({0, 0, -10});
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  engine::Canvas* canvas = &ui.MakeCanvas();
  canvas->SetRenderMode(engine::CanvasRenderMode::kCamera);
  canvas->SetWorldCamera(&camera);
  engine::LayoutRect& button = ui.MakeImage(canvas->Owner(), "Button", {100, 100}, {300, 600});
  button.Owner().AddComponent<PressProbe>(journal, "button");

  // The button sits (300, 600) from the canvas's centre, which is the screen's centre, so it
  // should appear at (500 + 300, 1000 + 600).
  engine::Vector2 screen = engine::WorldToScreenPoint(&camera, button.WorldPosition());
  EXPECT_NEAR(screen.x, 800, 0.05f);
  EXPECT_NEAR(screen.y, 1600, 0.05f);
  ui.Tap(screen);
  EXPECT_THAT(*journal, ElementsAre("button.down", "button.up", "button.click"));
  EXPECT_EQ(button.Owner().GetComponent<PressProbe>()->last.pressCamera, &camera);
  // The screen's centre is off the button, so the tap adds nothing to the three entries already
  // there.
  ui.Tap({500, 1000});
  EXPECT_EQ(journal->size(), 3u);
}

TEST(EventRouting, ANewPressGoesToWhatIsThereNow) {
  UiFixture ui;
  EventJournal journal = MakeEventJournal();
  engine::Canvas* canvas = &ui.MakeCanvas();
  engine::LayoutRect& box = ui.MakeImage(canvas->Owner(), "Box", {100, 100});
  box.Owner().AddComponent<PressProbe>(journal, "box");
  ui.Tap({500, 1000});
  // The box moves to x 750 to 850. The second tap at its old place must miss and the third must
  // hit, so the six entries come from the first and third taps.
  box.SetAnchoredPosition({300, 0});
  ui.Tap({500, 1000});
  ui.Tap({800, 1000});
  EXPECT_THAT(*journal,
              ElementsAre("box.down", "box.up", "box.click", "box.down", "box.up", "box.click"));
}

}  // namespace
}  // namespace wardlux::testing
