// Resumable tasks: the first step runs inside the starting call, later steps
// at most once per frame after what they wait for, waits on the manual
// clock, waiting on other tasks and on anything that reports done, ending
// with the component, and stopping by handle.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using ::testing::ElementsAre;

// Runs coroutine tasks a frame at a time and records what their steps did, so a test can tell in
// which frame a task resumed. Worker holds the task bodies and the lists they write to, and its
// Start passes a body to StartTask, which ties the task to that component. The fixture places one
// Worker in a scene; the tests then step frames and compare the lists or the handle's status. Flag
// is something to wait for, whose IsDone a test turns on by hand.
struct Flag {
  bool done = false;
  bool IsDone() const { return done; }
};

class Worker : public engine::ComponentOf<Worker> {
 public:
  std::vector<std::string> steps;
  std::vector<double> times;
  // StopsItself stops its task through this handle. Start only returns a handle, so the test has
  // to store it here before the task's second step runs.
  engine::TaskHandle handle;

  // The first entry is written inside the starting call and "end" in frame number count:
  // Counting(3) writes step0 at once, step1 and step2 in the next two frames and "end" in the
  // third.
  engine::Task Counting(int count) {
    for (int i = 0; i < count; ++i) {
      steps.push_back("step" + std::to_string(i));
      co_await engine::NextFrame();
    }
    steps.push_back("end");
  }
  engine::Task Waiting(double seconds) {
    times.push_back(Clock().Now());
    co_await engine::WaitSeconds(seconds);
    times.push_back(Clock().Now());
  }
  // The flag is taken by value so that the suspended coroutine owns a share of it and it cannot
  // vanish during the wait.
  engine::Task WaitingFor(std::shared_ptr<Flag> flag) {
    steps.push_back("asked");
    co_await flag;
    steps.push_back("got it");
  }
  engine::Task Child() {
    steps.push_back("child begins");
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    steps.push_back("child ends");
  }
  engine::Task Parent() {
    steps.push_back("parent begins");
    // The child's first step runs inside StartTask, before the parent suspends, so "child begins"
    // follows "parent begins" without a frame between them.
    co_await StartTask(Child());
    steps.push_back("parent resumes");
  }
  engine::Task Throwing() {
    // The wait moves the throw out of the starting call and into a frame, where the runtime is the
    // one to catch it.
    co_await engine::NextFrame();
    throw std::runtime_error("broken feed");
  }
  engine::Task StopsItself() {
    co_await engine::NextFrame();
    steps.push_back("before");
    // The coroutine is running at this point, so it cannot be destroyed on the spot. It carries on
    // to the next co_await and is not resumed from there.
    handle.Stop();
    co_await engine::NextFrame();
    steps.push_back("never");
  }

  engine::TaskHandle Start(engine::Task task) { return StartTask(std::move(task)); }
};

struct TaskTest : ::testing::Test {
  TaskTest() {
    t.OpenSceneBuiltBy(
        [this](engine::Scene& scene) { worker = &scene.CreateRoot("W").AddComponent<Worker>(); });
  }
  TestRuntime t;
  Worker* worker = nullptr;
};

TEST_F(TaskTest, FirstStepRunsInsideTheStartingCallThenOneStepPerFrame) {
  engine::TaskHandle handle = worker->Start(worker->Counting(3));
  EXPECT_THAT(worker->steps, ElementsAre("step0"));
  EXPECT_TRUE(handle.IsRunning());
  t.Frames(1);
  EXPECT_THAT(worker->steps, ElementsAre("step0", "step1"));
  t.Frames(1);
  EXPECT_THAT(worker->steps, ElementsAre("step0", "step1", "step2"));
  t.Frames(1);
  EXPECT_THAT(worker->steps, ElementsAre("step0", "step1", "step2", "end"));
  EXPECT_EQ(handle.Status(), engine::TaskStatus::kFinished);
}

TEST_F(TaskTest, WaitsSecondsOnTheFrameClock) {
  // Quarters are exact in binary, so the start at 0.25 plus 1.0 meets the clock at exactly 1.25,
  // and the wait ends in that frame and not one later.
  t.clock.SetStep(0.25);
  t.Frames(1);  // now 0.25
  worker->Start(worker->Waiting(1.0));
  t.Frames(3);  // 1.0: not yet 1.25
  EXPECT_EQ(worker->times.size(), 1u);
  t.Frames(1);  // 1.25
  ASSERT_EQ(worker->times.size(), 2u);
  EXPECT_DOUBLE_EQ(worker->times[0], 0.25);
  EXPECT_DOUBLE_EQ(worker->times[1], 1.25);
}

TEST_F(TaskTest, ResumesInTheFirstFrameAfterSomethingReportsDone) {
  auto flag = std::make_shared<Flag>();
  worker->Start(worker->WaitingFor(flag));
  t.Frames(5);
  EXPECT_THAT(worker->steps, ElementsAre("asked"));
  flag->done = true;
  t.Frames(1);
  EXPECT_THAT(worker->steps, ElementsAre("asked", "got it"));
}

TEST_F(TaskTest, AwaitsAnotherTask) {
  worker->Start(worker->Parent());
  EXPECT_THAT(worker->steps, ElementsAre("parent begins", "child begins"));
  // The child needs two frames for its two waits. The parent resumes in the same frame in which
  // the child ends, although it was started first.
  t.Frames(2);
  EXPECT_THAT(worker->steps,
              ElementsAre("parent begins", "child begins", "child ends", "parent resumes"));
}

TEST_F(TaskTest, StopByHandleEndsTheTask) {
  engine::TaskHandle handle = worker->Start(worker->Counting(10));
  t.Frames(2);
  handle.Stop();
  EXPECT_EQ(handle.Status(), engine::TaskStatus::kStopped);
  t.Frames(3);
  EXPECT_THAT(worker->steps, ElementsAre("step0", "step1", "step2"));
  handle.Stop();  // a second stop changes nothing
  EXPECT_EQ(handle.Status(), engine::TaskStatus::kStopped);
}

TEST_F(TaskTest, ATaskCanStopItself) {
  worker->handle = worker->Start(worker->StopsItself());
  t.Frames(1);
  EXPECT_EQ(worker->handle.Status(), engine::TaskStatus::kStopped);
  t.Frames(2);
  EXPECT_THAT(worker->steps, ElementsAre("before"));
}

TEST_F(TaskTest, EndsWithTheComponentThatStartedIt) {
  engine::TaskHandle handle = worker->Start(worker->Counting(100));
  t.Frames(1);
  t.runtime->Destroy(worker->Owner());
  EXPECT_TRUE(handle.IsRunning());  // destruction waits for the end of the frame
  // The worker is gone after this frame and its pointer must not be used again; the handle
  // outlives it and still reports the status.
  t.Frames(1);
  EXPECT_EQ(handle.Status(), engine::TaskStatus::kStopped);
  EXPECT_EQ(t.runtime->Tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, AnErrorInATaskIsLoggedAndEndsOnlyThatTask) {
  engine::TaskHandle broken = worker->Start(worker->Throwing());
  // Started after the failing task, so an exception that escaped the pass over the tasks could
  // keep this one from its step.
  engine::TaskHandle fine = worker->Start(worker->Counting(3));
  t.Frames(1);
  // A task that throws counts as finished; kStopped is what Stop or the end of the component
  // leaves behind.
  EXPECT_EQ(broken.Status(), engine::TaskStatus::kFinished);
  EXPECT_EQ(t.capture->Count(engine::LogLevel::kError, "A task ended with an error: broken feed"),
            1u);
  t.Frames(3);
  EXPECT_EQ(fine.Status(), engine::TaskStatus::kFinished);
}

TEST_F(TaskTest, TasksStartedDuringAPassWaitForTheNextOne) {
  // The child is started by the parent's second step; its own second step
  // must not run in that same frame.
  struct Spawner : engine::ComponentOf<Spawner> {
    std::vector<std::string> steps;
    engine::Task Inner() {
      steps.push_back("inner 1");
      co_await engine::NextFrame();
      steps.push_back("inner 2");
    }
    engine::Task Outer() {
      co_await engine::NextFrame();
      // Inner's first step runs inside this call, which puts "inner 1" ahead of "outer done".
      StartTask(Inner());
      steps.push_back("outer done");
    }
    void Go() { StartTask(Outer()); }
  };
  Spawner& s = worker->Owner().AddComponent<Spawner>();
  s.Go();
  t.Frames(1);
  // A pass that also took up tasks added while it ran would already show "inner 2" here.
  EXPECT_THAT(s.steps, ElementsAre("inner 1", "outer done"));
  t.Frames(1);
  EXPECT_THAT(s.steps, ElementsAre("inner 1", "outer done", "inner 2"));
}

}  // namespace
}  // namespace wardlux::testing
