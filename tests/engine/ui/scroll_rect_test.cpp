// A vertical scroll view 600 x 1000 in the middle of a 1000 x 2000 screen,
// with content 3000 tall pinned to the top of its viewport: normalised
// positions (also past the ends), the value-changed event (raised when the
// content moves, not when it grows), dragging with the
// elastic pull, inertia and spring-back on the manual frame clock, the
// mouse wheel, and the viewport's clipping of presses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/pointer_probe.h"
#include "tests/engine/ui/ui_fixture.h"

namespace wardlux::testing {
namespace {

using ::testing::ElementsAre;

// Drives one vertical scroll view by code, finger and wheel, and checks where its content ends up.
// The content hangs from the viewport's top edge, so its anchored y is the distance scrolled: 0 at
// the top, 2000 (3000 of content less 1000 of view) at the bottom. The constructor wires view,
// viewport and content, adds a listener that stores the y of each reported position in `reported`,
// and runs one frame before the test body. The tests then move something, step the frame clock and
// compare ContentY(), the normalised position and `reported`.
class ScrollView : public ::testing::Test {
 protected:
  ScrollView() {
    engine::Canvas& canvas = ui.MakeCanvas();
    engine::LayoutRect& view = ui.MakeImage(canvas.Owner(), "Scroll", {600, 1000});
    scroll = &view.Owner().AddComponent<engine::ScrollRect>();
    viewport = &ui.MakeRect(view.Owner(), "Viewport", {0, 0});
    viewport->SetAnchors({0, 0}, {1, 1});
    content = &ui.MakeRect(viewport->Owner(), "Content", {0, 3000});
    // Anchors and pivot both sit on the top edge, so the size delta of 3000 is the height, and a
    // taller content grows downwards without changing its anchored y.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->OnValueChanged().AddListener([this](engine::Vector2 p) { reported.push_back(p.y); });
    ui.Frame();
  }

  float ContentY() const { return content->AnchoredPosition().y; }

 public:
  // Open to the table of moves below.
  UiFixture ui;
  engine::ScrollRect* scroll = nullptr;
  engine::LayoutRect* viewport = nullptr;
  engine::LayoutRect* content = nullptr;
  std::vector<float> reported;
};

TEST_F(ScrollView, NormalisedPositionIsOneAtTheTopZeroAtTheBottomAndBeyondWhenPulledPast) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  struct Case {
    float contentY;
    float normalised;
  };
  // Normalised is 1 - y / 2000 and is not clamped: 2200 lies 200 past the bottom and gives -0.1,
  // -200 gives 1.1.
  for (Case c : {Case{2000, 0}, Case{1000, 0.5f}, Case{2200, -0.1f}, Case{-200, 1.1f}}) {
    content->SetAnchoredPosition({0, c.contentY});
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalised, 1e-5f) << c.contentY;
  }
  // The inverse way: (1 - 0.25) * 2000 = 1500.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(ContentY(), 1500, 1e-2f);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0.25f, 1e-5f);
}

TEST_F(ScrollView, ValueChangedReportsEveryFrameInWhichTheContentMoved) {
  ui.Frame();
  EXPECT_TRUE(reported.empty());  // a scroll view that appears reports nothing
  content->SetAnchoredPosition({0, 1000});
  // Two frames but one move: the second finds the content where it was and must add no report.
  ui.Frame();
  ui.Frame();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0], 0.5f, 1e-5f);
}

// A list that adds rows when it is scrolled would otherwise be woken by its
// own new rows, and grow with nobody touching it.
TEST_F(ScrollView, ContentThatGrowsOrAViewThatResizesUnderAStillViewReportsNothing) {
  content->SetAnchoredPosition({0, 1000});
  ui.Frame();
  reported.clear();
  // The range grows from 2000 to 4000 while y stays at 1000, so the normalised position changes
  // from 0.5 to 1 - 1000 / 4000 = 0.75 without any movement.
  content->SetSizeDelta({0, 5000});
  ui.Frame();
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.75f, 1e-5f);
  // The viewport becomes 800 tall. At 1000 the content is still between its ends, so no
  // spring-back starts, which would be a real move and a rightful report.
  viewport->Owner().GetComponent<engine::LayoutRect>()->SetSizeDelta({0, -200});
  ui.t.RunFor(1);
  EXPECT_TRUE(reported.empty());
}

struct MoveCase {
  const char* name;
  std::function<void(ScrollView&)> move;
};

// ScrollView is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ScrollViewMoves : public ScrollView, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ScrollViewMoves, AreReportedWithThePositionTheyLeave) {
  content->SetAnchoredPosition({0, 1000});
  ui.Frame();
  reported.clear();
  GetParam().move(*this);
  ui.t.RunFor(1);
  ASSERT_FALSE(reported.empty());
  // The last report has to match the place where the content stands after a second, not a stage on
  // the way there.
  EXPECT_NEAR(reported.back(), scroll->VerticalNormalizedPosition(), 1e-5f);
  // Each case starts at 0.5; 0.01 is 20 units of travel, so a way of moving that does next to
  // nothing fails here.
  EXPECT_GT(std::fabs(reported.back() - 0.5f), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Ways, ScrollViewMoves,
                         ::testing::Values(MoveCase{"Drag",
                                                    [](ScrollView& v) {
                                                      v.ui.Drag({500, 800}, {500, 1000}, 3);
                                                    }},
                                           MoveCase{"Inertia",
                                                    [](ScrollView& v) {
                                                      // At this speed the content would glide about 400
                                                      // units, well short of the bottom.
                                                      v.scroll->SetVelocity({0, 800});
                                                    }},
                                           MoveCase{"Wheel",
                                                    [](ScrollView& v) {
                                                      v.scroll->SetScrollSensitivity(50);
                                                      v.ui.GetInput().PointerMove(500, 1000);
                                                      v.ui.GetInput().Wheel(-3);
                                                    }},
                                           MoveCase{"ElasticReturn",
                                                    [](ScrollView& v) {
                                                      v.content->SetAnchoredPosition({0, 2300});
                                                      v.ui.Frame();
                                                      // Drops the report of the jump to 2300, so that only
                                                      // the way back to 2000 can satisfy the test.
                                                      v.reported.clear();
                                                    }},
                                           MoveCase{"SetByCode",
                                                    [](ScrollView& v) {
                                                      v.scroll->SetVerticalNormalizedPosition(
                                                          0.25f);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollView, InertiaCarriesTheContentOnAndDiesAway) {
  content->SetAnchoredPosition({0, 500});
  ui.Frame();
  scroll->SetVelocity({0, 1000});
  ui.Frame();
  // The velocity keeps 0.135 of itself per second, so one frame of 1/60 s keeps about 0.967. The
  // position below uses the already reduced velocity: 500 + 967.2 / 60 is about 516.1.
  float kept = std::pow(0.135f, 1.0f / 60);
  EXPECT_NEAR(scroll->Velocity().y, 1000 * kept, 1e-2f);
  EXPECT_NEAR(ContentY(), 500 + 1000 * kept / 60, 1e-2f);
  ui.t.RunFor(6);
  // Decay alone would leave about 0.006 after six seconds; the exact zero requires the last
  // remainder to be cut off.
  EXPECT_EQ(scroll->Velocity(), engine::Vector2(0, 0));
  // The whole glide is v / ln(1 / rate), a little less in whole frames.
  EXPECT_NEAR(ContentY(), 500 + 1000 / std::log(1 / 0.135f), 10);
}

TEST_F(ScrollView, AGlideOrASpringBackKeepsFramesComingUntilItComesToRest) {
  struct Case {
    const char* name;
    float startY;
    engine::Vector2 velocity;
  };
  // The glide ends near 1000, inside the range, so it tests inertia alone; the second case starts
  // 200 past the bottom with no velocity. Both use the same view, one after the other.
  for (Case c : {Case{"glide", 500, {0, 1000}}, Case{"spring back", 2200, {0, 0}}}) {
    content->SetAnchoredPosition({0, c.startY});
    scroll->SetVelocity(c.velocity);
    int moving = 0;
    do {
      ui.Frame();
      // The demand is read after a frame has run, and the cap of 1000 turns a motion that never
      // settles into a failure instead of a hang.
      ++moving;
    } while (moving < 1000 && ui.t.runtime->Demand().changed);
    const float rest = ContentY();
    EXPECT_GT(moving, 20) << c.name;
    EXPECT_LT(moving, 1000) << c.name;
    EXPECT_EQ(scroll->Velocity(), engine::Vector2(0, 0)) << c.name;
    ui.Frame();
    EXPECT_FALSE(ui.t.runtime->Demand().Busy()) << c.name;
    // Exact equality on purpose: once no frames are asked for, even a tiny creep would be a
    // movement nobody draws.
    EXPECT_EQ(ContentY(), rest) << c.name;
  }
}

TEST_F(ScrollView, ContentPulledPastTheBottomSpringsBackWithoutOvershooting) {
  content->SetAnchoredPosition({0, 2200});
  EXPECT_LT(scroll->VerticalNormalizedPosition(), 0);
  float previous = ContentY();
  for (int frame = 0; frame < 60; ++frame) {
    ui.Frame();
    // Each frame may only bring the content closer to 2000, and the next line catches a swing
    // beyond it into the range.
    EXPECT_LE(ContentY(), previous);
    EXPECT_GE(ContentY(), 2000 - 1e-3f);
    previous = ContentY();
  }
  EXPECT_NEAR(ContentY(), 2000, 0.5f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3f);
  EXPECT_EQ(scroll->Velocity(), engine::Vector2(0, 0));
  EXPECT_LT(reported.back(), 1e-3f);
}

TEST_F(ScrollView, DraggingMovesTheContentWithTheFingerAndElasticallyPastTheTop) {
  ui.Press({500, 1000});
  ui.Move({500, 1020});  // past the threshold: the drag starts here
  ui.Move({500, 1320});
  EXPECT_TRUE(scroll->IsDragging());
  // Measured from 1020, where the drag began, not from the press at 1000: 1320 - 1020 = 300.
  EXPECT_NEAR(ContentY(), 300, 1e-3f);
  ui.Move({500, 720});
  // 300 past the top, the content follows less: the familiar rubber band.
  float pulled = (1 - 1 / (300 * 0.55f / 1000 + 1)) * 1000;
  // The finger is 300 below the drag's start, but 300 * 0.55 / 1000 = 0.165 and 1 - 1 / 1.165 is
  // about 0.1416, so the content is pulled only about 141.6.
  EXPECT_NEAR(ContentY(), -pulled, 1e-2f);
  EXPECT_GT(scroll->VerticalNormalizedPosition(), 1);
  ui.Release({500, 720});
  EXPECT_FALSE(scroll->IsDragging());
  ui.t.RunFor(1);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollView, AFlingKeepsGoingAfterTheRelease) {
  content->SetAnchoredPosition({0, 500});
  // Ends around the middle of the range, so neither end interferes with the glide that follows.
  ui.Drag({500, 800}, {500, 1100}, 3);
  float atRelease = ContentY();
  EXPECT_GT(scroll->Velocity().y, 0);
  ui.t.RunFor(0.5);
  EXPECT_GT(ContentY(), atRelease + 10);
}

TEST_F(ScrollView, TheWheelScrollsByTheSensitivity) {
  scroll->SetScrollSensitivity(50);
  ui.GetInput().PointerMove(500, 1000);
  ui.GetInput().Wheel(-3);  // towards the user: further down the list
  ui.Frame();
  // Three notches at 50 each make 150, and 1 - 150 / 2000 = 0.925.
  EXPECT_NEAR(ContentY(), 150, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.925f, 1e-5f);
  // Outside the scroll view the wheel does nothing.
  ui.GetInput().PointerMove(50, 50);
  ui.GetInput().Wheel(-3);
  ui.Frame();
  EXPECT_NEAR(ContentY(), 150, 1e-3f);
}

TEST_F(ScrollView, ThePressOnARowBecomesADragOfTheListAndTheRowDoesNotClick) {
  engine::LayoutRect& row = ui.MakeImage(content->Owner(), "Row", {600, 100});
  // Pinned to the content's top, the row covers 1400 to 1500 on the screen, so the tap at 1450
  // hits its middle.
  row.SetAnchors({0.5f, 1}, {0.5f, 1});
  row.SetPivot({0.5f, 1});
  int clicks = 0;
  row.Owner().AddComponent<engine::Button>().OnClick().AddListener([&] { ++clicks; });
  ui.Tap({500, 1450});
  EXPECT_EQ(clicks, 1);
  ui.Drag({500, 1450}, {500, 1700}, 5);
  EXPECT_EQ(clicks, 1);
  // The finger travels 250, but what it covers before the drag starts does not move the content,
  // hence the lower bound.
  EXPECT_GT(ContentY(), 150);
}

TEST_F(ScrollView, TheViewportClipsPressesAndExposesItsScreenArea) {
  EventJournal journal = MakeEventJournal();
  // A row 1200 below the content's top: under the viewport's bottom edge.
  engine::LayoutRect& hiddenRow = ui.MakeImage(content->Owner(), "Hidden", {600, 100}, {0, -1250});
  hiddenRow.SetAnchors({0.5f, 1}, {0.5f, 1});
  hiddenRow.Owner().AddComponent<PressProbe>(journal, "hidden");
  EXPECT_EQ(scroll->ClipRect(), engine::Rect(200, 500, 600, 1000));
  // The hidden row's centre is at 1500 - 1250 = 250, right under this tap, so only the clipping at
  // 500 keeps the press from it.
  ui.Tap({500, 250});
  EXPECT_TRUE(journal->empty());
  // Scrolling by 1000 lifts the row's centre to 1250, inside the viewport. The journal was empty
  // until now, so the entries below all come from the second tap.
  content->SetAnchoredPosition({0, 1000});
  ui.Tap({500, 1250});
  EXPECT_THAT(*journal, ElementsAre("hidden.down", "hidden.up", "hidden.click"));
}

}  // namespace
}  // namespace wardlux::testing
