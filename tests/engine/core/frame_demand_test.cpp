// What a frame asks of the frames to come: a settled scene asks for none,
// waits on the clock and delayed calls give the time they fall due, a task
// that waits a frame or a poll of work in flight wants the next frame, and
// whatever ran or changed makes the frame one to draw.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

struct Flag {
  bool done = false;
  bool IsDone() const { return done; }
};

class Busy : public engine::ComponentOf<Busy> {
 public:
  Busy() { RegisterOperation("Prompt", &Busy::Prompt); }
  void Prompt() { ++prompts; }
  engine::Task Pause(double seconds) {
    co_await engine::WaitSeconds{seconds};
    ++steps;
  }
  engine::Task Frames(int count) {
    for (int i = 0; i < count; ++i)
      co_await engine::NextFrame();
    ++steps;
  }
  engine::Task Until(const Flag* flag) {
    co_await flag;
    ++steps;
  }
  void Later(double seconds) { CallLater("Prompt", seconds); }
  void Start(engine::Task task) { StartTask(std::move(task)); }
  int prompts = 0;
  int steps = 0;
};

class FrameDemandTest : public ::testing::Test {
 protected:
  FrameDemandTest() : t(0.5) {
    t.OpenSceneBuiltBy(
        [this](engine::Scene& s) { busy = &s.CreateRoot("B").AddComponent<Busy>(); });
    // The opening frame changes everything; the one after it settles.
    t.Frames(2);
  }
  const engine::FrameDemand& Demand() const { return t.runtime->Demand(); }

  TestRuntime t;
  Busy* busy = nullptr;
};

TEST_F(FrameDemandTest, TheOpeningFrameIsDrawnAndASettledSceneAsksForNoFrame) {
  TestRuntime fresh(0.5);
  fresh.OpenSceneBuiltBy([](engine::Scene& s) { s.CreateRoot("B").AddComponent<Busy>(); });
  fresh.Frames(1);
  EXPECT_TRUE(fresh.runtime->Demand().changed);
  EXPECT_TRUE(fresh.runtime->Demand().nextFrame);

  EXPECT_FALSE(Demand().Busy());
  EXPECT_FALSE(Demand().dueAt.has_value());
  t.Frames(3);
  EXPECT_FALSE(Demand().Busy());
}

TEST_F(FrameDemandTest, AWaitOnTheClockFallsDueWithoutFramesInBetween) {
  busy->Start(busy->Pause(3.0));  // started at 1.0
  t.Frames(1);
  EXPECT_FALSE(Demand().Busy());
  EXPECT_EQ(Demand().dueAt, std::optional<double>(4.0));
  t.clock.SetNextAdvance(2.5);  // to 4.0
  t.Frames(1);
  EXPECT_EQ(busy->steps, 1);
  EXPECT_TRUE(Demand().changed);
  t.Frames(1);
  EXPECT_FALSE(Demand().Busy());
  EXPECT_FALSE(Demand().dueAt.has_value());
}

TEST_F(FrameDemandTest, ADelayedCallFallsDueAndTheEarliestDueTimeCounts) {
  busy->Later(150.0);  // asked at 1.0
  busy->Start(busy->Pause(10.0));
  t.Frames(1);
  EXPECT_FALSE(Demand().Busy());
  EXPECT_EQ(Demand().dueAt, std::optional<double>(11.0));
  t.clock.SetNextAdvance(10.0);
  t.Frames(2);
  EXPECT_EQ(Demand().dueAt, std::optional<double>(151.0));
  t.clock.SetNextAdvance(150.0);
  t.Frames(1);
  EXPECT_EQ(busy->prompts, 1);
  EXPECT_TRUE(Demand().changed);
}

TEST_F(FrameDemandTest, ATaskWaitingAFrameWantsEveryFrameUntilItEnds) {
  busy->Start(busy->Frames(3));
  for (int i = 0; i < 3; ++i) {
    t.Frames(1);
    EXPECT_TRUE(Demand().nextFrame) << "frame " << i;
  }
  EXPECT_EQ(busy->steps, 1);
  t.Frames(1);
  EXPECT_FALSE(Demand().Busy());
}

TEST_F(FrameDemandTest, AWaitOnAConditionIsLookedAtAgainAfterAFrameThatChanged) {
  Flag flag;
  busy->Start(busy->Until(&flag));
  t.Frames(2);
  EXPECT_FALSE(Demand().Busy());
  // What makes it true happens in a frame, and says the frame changed.
  flag.done = true;
  t.runtime->NoteChange();
  t.Frames(1);
  EXPECT_TRUE(Demand().nextFrame);
  t.Frames(1);
  EXPECT_EQ(busy->steps, 1);
}

TEST_F(FrameDemandTest, APollOfWorkInFlightWantsTheNextFrameButNoDrawing) {
  const int hook =
      t.runtime->AddFrameHook(engine::FramePhase::kPoll, [this] { t.runtime->RequestNextFrame(); });
  t.Frames(1);
  EXPECT_FALSE(Demand().changed);
  EXPECT_TRUE(Demand().nextFrame);
  t.runtime->RemoveFrameHook(hook);
  t.Frames(1);
  EXPECT_FALSE(Demand().Busy());
}

TEST_F(FrameDemandTest, AChangeToTheTreesOrANotedChangeIsDrawnAndSettlesAFrameLater) {
  busy->Owner().SetActive(false);
  t.Frames(1);
  EXPECT_TRUE(Demand().changed);
  bool changedInLateHook = false;
  const int hook = t.runtime->AddFrameHook(engine::FramePhase::kLate,
                                           [&] { changedInLateHook = t.runtime->FrameChanged(); });
  t.Frames(1);
  EXPECT_FALSE(changedInLateHook);
  EXPECT_FALSE(Demand().Busy());
  t.runtime->NoteChange();
  t.Frames(1);
  EXPECT_TRUE(changedInLateHook);
  EXPECT_TRUE(Demand().changed);
  t.runtime->RemoveFrameHook(hook);
}

}  // namespace
}  // namespace wardlux::testing
