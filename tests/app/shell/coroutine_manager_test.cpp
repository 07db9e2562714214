// The shared task runner: the first one is kept across scene loads with
// its tasks running, a later one removes its own object, and only the task
// started last can be stopped, once.

#include <gtest/gtest.h>

#include "app/shell/coroutine_manager.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// Counts frames for as long as it runs.
engine::Task CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_await engine::NextFrame();
  }
}

struct TwoScenes {
  TwoScenes() {
    auto withRunner = [](const char* name) {
      return [name](engine::Scene& scene) {
        scene.CreateRoot(name);
        scene.CreateRoot("TaskRunner").AddComponent<app::CoroutineManager>();
      };
    };
    t.runtime->SetSceneList(
        {{"First", {}, withRunner("First")}, {"Second", {}, withRunner("Second")}});
    t.runtime->OpenScene(0);
  }
  TestRuntime t;
};

TEST(CoroutineManager, TheFirstIsKeptAcrossSceneLoadsAndALaterOneRemovesItsOwnObject) {
  TwoScenes s;
  app::CoroutineManager* first = app::CoroutineManager::Shared();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner().GetScene(), &s.t.runtime->PersistentScene());
  int frames = 0;
  engine::TaskHandle task = first->RunCoroutine(CountFrames(frames));

  s.t.runtime->LoadScene("Second");
  s.t.Frames(3);
  ASSERT_EQ(s.t.runtime->ActiveScene()->Name(), "Second");
  EXPECT_EQ(app::CoroutineManager::Shared(), first);
  // The second scene's runner is gone with its object; the first one's
  // task kept running through the load.
  EXPECT_EQ(s.t.runtime->ActiveScene()->Roots().size(), 1u);
  EXPECT_EQ(s.t.runtime->PersistentScene().Roots().size(), 1u);
  EXPECT_TRUE(task.IsRunning());
  const int before = frames;
  s.t.Frames(2);
  EXPECT_EQ(frames, before + 2);

  // And again on the way back.
  s.t.runtime->LoadScene("First");
  s.t.Frames(2);
  EXPECT_EQ(app::CoroutineManager::Shared(), first);
  EXPECT_TRUE(task.IsRunning());
}

TEST(CoroutineManager, OnlyTheHandleMovesToANewTaskAndItIsStoppedOnce) {
  TwoScenes s;
  app::CoroutineManager& runner = *app::CoroutineManager::Shared();
  int earlierFrames = 0;
  int laterFrames = 0;
  engine::TaskHandle earlier = runner.RunCoroutine(CountFrames(earlierFrames));
  engine::TaskHandle later = runner.RunCoroutine(CountFrames(laterFrames));
  EXPECT_EQ(runner.CurrentTask(), later);
  // Each task's first step ran inside the call that started it.
  EXPECT_EQ(earlierFrames, 1);
  EXPECT_EQ(laterFrames, 1);

  runner.StopCurrentCoroutine();
  EXPECT_EQ(later.Status(), engine::TaskStatus::kStopped);
  EXPECT_TRUE(earlier.IsRunning());
  EXPECT_FALSE(runner.CurrentTask().IsValid());
  // The second stop has nothing to stop: the earlier task goes on.
  runner.StopCurrentCoroutine();
  s.t.Frames(2);
  EXPECT_TRUE(earlier.IsRunning());
  EXPECT_EQ(earlierFrames, 3);
  EXPECT_EQ(laterFrames, 1);
}

TEST(CoroutineManager, StoppingAsAControlDoesIsTheSameOperation) {
  TwoScenes s;
  app::CoroutineManager& runner = *app::CoroutineManager::Shared();
  int frames = 0;
  engine::TaskHandle task = runner.RunCoroutine(CountFrames(frames));
  EXPECT_TRUE(runner.CallOperation("StopCurrentCoroutine"));
  EXPECT_EQ(task.Status(), engine::TaskStatus::kStopped);
}

}  // namespace
}  // namespace wardlux::testing
