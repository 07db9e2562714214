// Scene changes: a background load with held activation, activation at a
// frame boundary that closes the open scenes with their tasks, opening by
// name, and objects that survive scene changes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/engine/core/probe_component.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// Steps a runtime through scene changes and watches the journal the probes write, the state of a
// load and the status of an endless task. The fixture opens the first of two listed scenes, and
// its tests count frames by hand, so they know which piece of work has run. Looper keeps the
// handle of its task, which lets a test see the task stop with its scene. The threaded test cannot
// count frames that way and polls until a deadline.
class Looper : public engine::ComponentOf<Looper> {
 public:
  engine::TaskHandle handle;
  void OnStart() override { handle = StartTask(Loop()); }
  engine::Task Loop() {
    while (true)
      co_await engine::NextFrame();
  }
};

struct SceneLoadingTest : ::testing::Test {
  SceneLoadingTest() {
    // OpenScene below runs the first builder at once, and the builder hands the journal to its
    // probe, so the journal has to exist by then.
    journal = MakeJournal();
    t.runtime->SetSceneList({
        {"Launch",
         {},
         [this](engine::Scene& s) {
           engine::SceneObject& root = s.CreateRoot("Launch");
           root.AddComponent<Probe>(journal, "launch");
           looper = &root.AddComponent<Looper>();
         }},
        // Two pieces of preparation and the build: three work items.
        {"Main",
         {[] {}, [] {}},
         [this](engine::Scene& s) { s.CreateRoot("Main").AddComponent<Probe>(journal, "main"); }},
    });
    t.runtime->OpenScene(0);
  }
  TestRuntime t;
  Journal journal;
  // Points into the first scene and dangles once that scene closes; whatever a test needs from it
  // has to be copied out before the change.
  Looper* looper = nullptr;
};

TEST_F(SceneLoadingTest, ProgressStopsAtNineTenthsWhileActivationIsHeld) {
  auto load = t.runtime->LoadSceneAsync(1);
  // One work item is done per frame, and the three items share the first nine tenths: 0.9 * 1/3 =
  // 0.3, then 0.6, then 0.9. The last tenth comes only with activation, so further frames add
  // nothing while it is held.
  EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
  t.Frames(1);
  EXPECT_FLOAT_EQ(load->Progress(), 0.3f);
  t.Frames(1);
  EXPECT_FLOAT_EQ(load->Progress(), 0.6f);
  t.Frames(10);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(t.runtime->ActiveScene()->Name(), "Launch");
}

TEST_F(SceneLoadingTest, AllowedActivationOpensTheSceneAtTheFrameBoundaryAndEndsTheOldOne) {
  auto load = t.runtime->LoadSceneAsync(1);
  // The handle is copied now because the Looper is destroyed with its scene, while the handle can
  // still report the status afterwards.
  engine::TaskHandle launchTask = looper->handle;
  // Three frames finish the three work items, so the load is waiting for permission alone.
  t.Frames(3);
  load->AllowActivation(true);
  // Permission by itself changes nothing; the swap happens in the next frame.
  EXPECT_EQ(t.runtime->ActiveScene()->Name(), "Launch");
  t.Frames(1);
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(t.runtime->ActiveScene()->Name(), "Main");
  EXPECT_EQ(t.runtime->OpenScenes().size(), 1u);
  EXPECT_EQ(launchTask.Status(), engine::TaskStatus::kStopped);
  // The old scene ends before the new one is created. The new probe has started but has no first
  // frame yet, as its frame steps begin in the frame after the swap.
  EXPECT_THAT(*journal, ::testing::ElementsAre("launch.create", "launch.start", "launch.firstFrame",
                                               "launch.end", "main.create", "main.start"));
}

TEST_F(SceneLoadingTest, ObjectsMarkedToSurviveStayAcrossSceneChanges) {
  engine::SceneObject& keeper = t.runtime->CreateObject("Keeper");
  Journal keep = MakeJournal();
  keeper.AddComponent<Probe>(keep, "keeper");
  t.runtime->MarkSurvivesSceneChanges(keeper);
  engine::Ref<engine::SceneObject> ref(&keeper);
  t.runtime->LoadScene("Main");
  t.Frames(2);
  EXPECT_EQ(t.runtime->ActiveScene()->Name(), "Main");
  EXPECT_TRUE(ref);
  EXPECT_EQ(t.runtime->FindObject("Keeper"), &keeper);
  // Two frames have run, so a count above 1 shows that the keeper got its frame step in both,
  // including the one that changed the scene.
  EXPECT_GT(keeper.GetComponent<Probe>()->frames, 1);
  EXPECT_THAT(*keep, ::testing::Not(::testing::Contains("keeper.end")));
}

// Keeps its own object across scene changes from its creation step on, as
// a shared service does.
class SelfKeeper : public engine::ComponentOf<SelfKeeper> {
 protected:
  void OnCreate() override { GetRuntime().MarkSurvivesSceneChanges(Owner()); }
};

// Keeper leaves the scene's list of roots while the runtime is still creating them. A plain walk
// by index would then miss one: with Keeper gone from place 0, Next slides into it and the walk
// goes on at place 1 with Last.
TEST(SceneLoadingKeeper, ARootThatKeepsItselfAtCreationLeavesTheRootsAfterItCreatedAndStarted) {
  TestRuntime t;
  Journal journal = MakeJournal();
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    engine::SceneObject& keeper = scene.CreateRoot("Keeper");
    keeper.AddComponent<SelfKeeper>();
    keeper.AddComponent<Probe>(journal, "keeper");
    scene.CreateRoot("Next").AddComponent<Probe>(journal, "next");
    scene.CreateRoot("Last").AddComponent<Probe>(journal, "last");
  });
  EXPECT_THAT(*journal, ::testing::ElementsAre("keeper.create", "next.create", "last.create",
                                               "keeper.start", "next.start", "last.start"));
  engine::SceneObject* keeper = t.runtime->FindObject("Keeper");
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->GetScene(), &t.runtime->PersistentScene());
  EXPECT_EQ(t.runtime->ActiveScene()->Roots().size(), 2u);
}

TEST_F(SceneLoadingTest, OpeningAgainByNameStartsAfresh) {
  t.runtime->LoadScene("Main");
  t.Frames(1);
  t.runtime->LoadScene("Launch");
  t.Frames(1);
  // An unknown name costs one logged error and leaves the open scene as it was.
  t.runtime->LoadScene("Nowhere");
  t.Frames(1);
  EXPECT_EQ(t.runtime->ActiveScene()->Name(), "Launch");
  EXPECT_EQ(t.capture->Count(engine::LogLevel::kError, "There is no scene named \"Nowhere\""), 1u);
  // The fixture's opening gives the first start and the return by name the second, so the scene
  // was built anew and not resumed.
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "launch.start"), 2);
}

TEST(SceneLoadingThreaded, ABackgroundThreadPreparesTheScene) {
  engine::ManualFrameClock clock;
  engine::Log log;
  engine::PreferenceStore preferences;
  engine::Random random(1);
  engine::ThreadWorker worker;
  // The runtime is given pointers to these locals. They are declared before it and so destroyed
  // after it, which keeps them valid through its destructor.
  engine::Runtime runtime({&clock, &log, &preferences, &random, &worker});
  runtime.SetSceneList({{"A", {}, [](engine::Scene& s) { s.CreateRoot("A"); }},
                        {"B", {[] {}}, [](engine::Scene& s) { s.CreateRoot("B"); }}});
  runtime.OpenScene(0);
  auto load = runtime.LoadSceneAsync(1);
  // Permission may come before the preparation is done; the scene then opens without a further
  // call.
  load->AllowActivation(true);
  // The worker is a real thread, which a busy machine may not run for a
  // while: frames go on, a millisecond apart, for up to ten seconds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!load->IsDone() && std::chrono::steady_clock::now() < deadline) {
    runtime.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(runtime.ActiveScene()->Name(), "B");
}

}  // namespace
}  // namespace wardlux::testing
