// The order of component steps: creation before start across a scene, start
// before the first per-frame step, start on first activation, and objects
// made at run time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/core/probe_component.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using ::testing::ElementsAre;

// The three probes sit on a root, its child and a second root, so the order is seen both down a
// tree and across roots. Opening the scene already brings the start steps; the per-frame step
// waits for the first frame.
TEST(Lifecycle, EveryCreationStepOfASceneRunsBeforeAnyStartStep) {
  TestRuntime t;
  Journal journal = MakeJournal();
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    engine::SceneObject& a = scene.CreateRoot("A");
    a.AddComponent<Probe>(journal, "a");
    a.CreateChild("B").AddComponent<Probe>(journal, "b");
    scene.CreateRoot("C").AddComponent<Probe>(journal, "c");
  });
  EXPECT_THAT(*journal,
              ElementsAre("a.create", "b.create", "c.create", "a.start", "b.start", "c.start"));
  t.Frames(1);
  EXPECT_THAT(*journal, ElementsAre("a.create", "b.create", "c.create", "a.start", "b.start",
                                    "c.start", "a.firstFrame", "b.firstFrame", "c.firstFrame"));
}

TEST(Lifecycle, InactiveAncestorHoldsBackStartAndFramesUntilShown) {
  TestRuntime t;
  Journal journal = MakeJournal();
  Probe* probe = nullptr;
  engine::SceneObject* panel = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    panel = &scene.CreateRoot("Panel");
    panel->SetActive(false);
    probe = &panel->CreateChild("Inner").AddComponent<Probe>(journal, "inner");
  });
  // Being inactive does not hold back the creation step, only what follows it, however many frames
  // pass.
  t.Frames(3);
  EXPECT_THAT(*journal, ElementsAre("inner.create"));
  // Inner's own flag stays on. It is inactive only because Panel above it is.
  EXPECT_FALSE(panel->Child(0)->ActiveInHierarchy());
  EXPECT_TRUE(panel->Child(0)->ActiveSelf());

  panel->Show();
  EXPECT_THAT(*journal, ElementsAre("inner.create"));  // the start waits for the frame
  t.Frames(1);
  EXPECT_THAT(*journal, ElementsAre("inner.create", "inner.start", "inner.firstFrame"));

  // Hiding and showing again does not start it a second time.
  panel->Hide();
  t.Frames(2);
  // The two hidden frames added nothing to the count of 1 from before the hiding; the frame after
  // showing makes it 2.
  EXPECT_EQ(probe->frames, 1);
  panel->Show();
  t.Frames(1);
  EXPECT_THAT(*journal, ElementsAre("inner.create", "inner.start", "inner.firstFrame"));
  EXPECT_EQ(probe->frames, 2);
}

TEST(Lifecycle, ObjectMadeAtRunTimeIsCreatedAtOnceAndStartedBeforeItsNextFrame) {
  TestRuntime t;
  Journal journal = MakeJournal();
  t.OpenSceneBuiltBy([](engine::Scene& scene) { scene.CreateRoot("Root"); });
  // This frame gets the scene past its opening, so that the object joins one already running.
  t.Frames(1);
  engine::SceneObject& made = t.runtime->CreateObject("Made");
  made.AddComponent<Probe>(journal, "made");
  // Adding the component runs its creation step at once, before any frame.
  EXPECT_THAT(*journal, ElementsAre("made.create"));
  t.Frames(1);
  EXPECT_THAT(*journal, ElementsAre("made.create", "made.start", "made.firstFrame"));
}

TEST(Lifecycle, ClosingTheSceneEndsEveryCreatedComponent) {
  TestRuntime t;
  Journal journal = MakeJournal();
  t.runtime->SetSceneList({
      {"First", {}, [&](engine::Scene& s) { s.CreateRoot("A").AddComponent<Probe>(journal, "a"); }},
      {"Second",
       {},
       [&](engine::Scene& s) { s.CreateRoot("B").AddComponent<Probe>(journal, "b"); }},
  });
  t.runtime->OpenScene(0);
  t.Frames(1);
  // This only asks for the change; the first scene stays active until the frame ends.
  t.runtime->LoadScene("Second");
  EXPECT_EQ(t.runtime->ActiveScene()->Name(), "First");  // at the end of the frame
  t.Frames(1);
  EXPECT_EQ(t.runtime->ActiveScene()->Name(), "Second");
  // "a.end" comes before "b.create", so the old scene's components end before the new ones are
  // created. B is started within the same frame, but its first per-frame step has to wait for the
  // next.
  EXPECT_THAT(*journal,
              ElementsAre("a.create", "a.start", "a.firstFrame", "a.end", "b.create", "b.start"));
}

}  // namespace
}  // namespace wardlux::testing
