// Work other threads hand to the main thread: callbacks run in the frame
// after they were posted, in the order posted, at the drain point (after
// the polls, before the start steps); a post made while a drain runs waits
// for the next frame; posts after the runtime has shut down or gone are
// dropped; and a post asks for a frame, both through the wake-up it calls
// and through the demand of the frame that saw it.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "tests/engine/core/probe_component.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

class MainThreadQueueTest : public ::testing::Test {
 protected:
  MainThreadQueueTest() {
    t.OpenSceneBuiltBy([](engine::Scene& s) { s.CreateRoot("Root"); });
    // The opening frame changes everything; the one after it settles.
    t.Frames(2);
  }

  TestRuntime t;
  engine::MainThreadPoster poster = t.runtime->Poster();
};

TEST_F(MainThreadQueueTest, CallbacksRunInTheNextFrameInTheOrderPosted) {
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(poster.Post([&ran, i] { ran.push_back(i); }));
  EXPECT_TRUE(ran.empty());
  t.Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  t.Frames(1);
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(MainThreadQueueTest, PostsFromManyThreadsAllRunOnTheMainThreadInEachThreadsOrder) {
  constexpr int kThreads = 8;
  constexpr int kPosts = 500;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(kThreads);
  int offMain = 0;
  std::atomic<int> finished = 0;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      for (int i = 0; i < kPosts; ++i) {
        poster.Post([&, thread, i] {
          if (std::this_thread::get_id() != mainThread)
            ++offMain;
          seen[static_cast<std::size_t>(thread)].push_back(i);
        });
      }
      ++finished;
    });
  }
  // Frames run while the threads post, so that drains and posts overlap.
  while (finished < kThreads)
    t.Frames(1);
  for (auto& thread : threads)
    thread.join();
  t.Frames(1);
  EXPECT_EQ(offMain, 0);
  std::vector<int> expected;
  for (int i = 0; i < kPosts; ++i)
    expected.push_back(i);
  for (const auto& one : seen)
    EXPECT_EQ(one, expected);
}

TEST_F(MainThreadQueueTest, APostMadeWhileTheQueueDrainsRunsInTheNextFrame) {
  std::vector<std::string> ran;
  poster.Post([&] {
    ran.push_back("first");
    poster.Post([&] { ran.push_back("posted by first"); });
  });
  t.Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(t.runtime->Demand().nextFrame);
  t.Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "posted by first"}));
}

TEST_F(MainThreadQueueTest, CallbacksRunAfterThePollsAndBeforeTheStartAndFrameSteps) {
  Journal journal = MakeJournal();
  engine::SceneObject& root = *t.runtime->FindObject("Root");
  root.AddComponent<Probe>(journal, "old");
  t.Frames(1);
  journal->clear();
  const int hook =
      t.runtime->AddFrameHook(engine::FramePhase::kPoll, [&] { journal->push_back("poll"); });
  poster.Post([&] {
    journal->push_back("posted");
    root.CreateChild("Child").AddComponent<Probe>(journal, "new");
  });
  t.Frames(1);
  t.runtime->RemoveFrameHook(hook);
  EXPECT_EQ(*journal, (std::vector<std::string>{"poll", "posted", "new.create", "new.start",
                                                "new.firstFrame"}));
}

TEST_F(MainThreadQueueTest, PostsAfterShutdownAreDroppedAndReleaseWhatTheyHold) {
  auto held = std::make_shared<int>(0);
  bool ran = false;
  poster.Post([held, &ran] { ran = true; });
  t.runtime->Shutdown();
  EXPECT_EQ(held.use_count(), 1) << "a callback waiting at shutdown is dropped";
  EXPECT_FALSE(poster.Post([held, &ran] { ran = true; }));
  EXPECT_EQ(held.use_count(), 1);
  t.Frames(1);
  EXPECT_FALSE(ran);
}

TEST_F(MainThreadQueueTest, PostsAfterTheRuntimeIsGoneAreDropped) {
  t.runtime.reset();
  bool ran = false;
  std::thread late([&] { EXPECT_FALSE(poster.Post([&ran] { ran = true; })); });
  late.join();
  EXPECT_FALSE(ran);
  EXPECT_FALSE(engine::MainThreadPoster().Post([] {}));
}

TEST_F(MainThreadQueueTest, APostWakesTheRestingLoopAndTheFrameThatRunsItIsDrawn) {
  ASSERT_FALSE(t.runtime->Demand().Busy());
  std::atomic<int> wakes = 0;
  t.runtime->SetPostWake([&wakes] { ++wakes; });
  std::thread other([&] { poster.Post([] {}); });
  other.join();
  EXPECT_EQ(wakes, 1);
  t.Frames(1);
  EXPECT_TRUE(t.runtime->Demand().changed);
  t.Frames(2);
  EXPECT_FALSE(t.runtime->Demand().Busy());
}

TEST_F(MainThreadQueueTest, APostMadeAfterTheDrainAsksForTheNextFrame) {
  // A late hook runs after the drain, as another thread may post at any
  // point of a frame.
  const int hook = t.runtime->AddFrameHook(engine::FramePhase::kLate, [&] { poster.Post([] {}); });
  t.Frames(1);
  t.runtime->RemoveFrameHook(hook);
  EXPECT_TRUE(t.runtime->Demand().nextFrame);
  t.Frames(1);
  EXPECT_TRUE(t.runtime->Demand().changed);
  t.Frames(1);
  EXPECT_FALSE(t.runtime->Demand().Busy());
}

}  // namespace
}  // namespace wardlux::testing
