// The launch scene's loader: the bar shows progress / 0.9, is full from 0.9
// on, and the main scene never opens sooner than one second after the load
// reached 0.9.

#include <gtest/gtest.h>

#include "app/shell/loading.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

struct LaunchScene {
  // The main scene takes `workItems` frames to prepare (one per frame).
  explicit LaunchScene(int preparationSteps, double frameStep = 0.1) : t(frameStep) {
    std::vector<std::function<void()>> preload(static_cast<std::size_t>(preparationSteps), [] {});
    t.runtime->SetSceneList({
        {"Launch",
         {},
         [this](engine::Scene& scene) {
           engine::SceneObject& root = scene.CreateRoot("Launch");
           bar = &root.CreateChild("Bar").AddComponent<engine::Image>();
           bar->SetType(engine::ImageType::kFilled);
           bar->SetFillAmount(0);
           root.AddComponent<app::Loading>().loadingBarFill = bar;
         }},
        {"Main", preload, [](engine::Scene& scene) { scene.CreateRoot("Main"); }},
    });
    t.runtime->OpenScene(0);
  }
  std::string Open() const { return t.runtime->ActiveScene()->Name(); }
  TestRuntime t;
  engine::Image* bar = nullptr;
};

TEST(Loading, TheBarShowsProgressOverNineTenths) {
  // One preparation step and the build: progress 0.45 after the first frame.
  LaunchScene s(1);
  s.t.Frames(1);
  EXPECT_FLOAT_EQ(s.bar->FillAmount(), 0.5f);
  s.t.Frames(1);
  EXPECT_FLOAT_EQ(s.bar->FillAmount(), 1.0f);
}

TEST(Loading, TheMainSceneOpensNoSoonerThanOneSecondAfterNineTenths) {
  LaunchScene s(0, 0.1);
  s.t.Frames(1);  // the build is done: progress 0.9 at 0.1 s
  double reached = s.t.clock.Now();
  ASSERT_EQ(s.Open(), "Launch");
  while (s.Open() == "Launch" && s.t.clock.Now() < 10)
    s.t.Frames(1);
  EXPECT_EQ(s.Open(), "Main");
  EXPECT_GE(s.t.clock.Now() - reached, 1.0 - 1e-9);
  EXPECT_LE(s.t.clock.Now() - reached, 1.25);
}

TEST(Loading, AFastLoadStillWaitsTheSecondOnLongFrames) {
  LaunchScene s(0, 0.6);
  s.t.Frames(1);
  double reached = s.t.clock.Now();
  s.t.Frames(1);  // 0.6 s later: still the launch scene
  EXPECT_EQ(s.Open(), "Launch");
  s.t.Frames(2);
  EXPECT_EQ(s.Open(), "Main");
  EXPECT_GE(s.t.clock.Now() - reached, 1.0);
}

}  // namespace
}  // namespace wardlux::testing
