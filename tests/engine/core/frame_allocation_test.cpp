// A steady frame of the runtime allocates nothing, with the main-thread
// check on and with a small callback handed to the main thread every
// frame: the queue reuses its storage from one frame to the next. This
// program replaces the global operator new to count allocations.

#include <gtest/gtest.h>

#include "tests/support/allocation_counter.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

class Ticker : public engine::ComponentOf<Ticker> {
 public:
  int frames = 0;

 protected:
  void OnFrame() override { ++frames; }
};

TEST(RuntimeFrameAllocationTest, SteadyFramesWithAPostEachFrameAllocateNothing) {
  TestRuntime t;
  Ticker* ticker = nullptr;
  t.OpenSceneBuiltBy([&ticker](engine::Scene& s) {
    engine::SceneObject& root = s.CreateRoot("Root");
    ticker = &root.AddComponent<Ticker>();
    root.CreateChild("Child").AddComponent<Ticker>();
  });
  ASSERT_TRUE(t.runtime->MainThread().IsOn());
  const engine::MainThreadPoster poster = t.runtime->Poster();
  int handed = 0;
  auto frame = [&] {
    poster.Post([&handed] { ++handed; });
    t.runtime->RunFrame();
  };
  for (int i = 0; i < 4; ++i)
    frame();

  AllocationCounter counter;
  for (int i = 0; i < 10; ++i)
    frame();
  EXPECT_EQ(counter.Count(), 0u);
  EXPECT_EQ(handed, 14);
  EXPECT_EQ(ticker->frames, 14);
}

}  // namespace
}  // namespace wardlux::testing
