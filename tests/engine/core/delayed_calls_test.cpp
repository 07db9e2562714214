// Delayed calls of registered operations by name, on the frame clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// Records which operations delayed calls reach, and when, as strings in the order they ran. Each
// test builds a scene with one such component, asks for calls by registered name through Later,
// then steps the manual clock and compares the list. Nothing runs until Frames advances the clock.
class Prompt : public engine::ComponentOf<Prompt> {
 public:
  Prompt() {
    RegisterOperation("ShowRatePopUp", &Prompt::ShowRatePopUp);
    RegisterOperation("Retry", &Prompt::Retry);
  }
  void ShowRatePopUp() { calls.push_back("show@" + std::to_string(Clock().Now())); }
  void Retry() { calls.push_back("retry"); }
  void Later(const std::string& name, double seconds) { CallLater(name, seconds); }
  std::vector<std::string> calls;
};

TEST(DelayedCalls, RunsTheNamedOperationInTheFirstFrameAtLeastItsDelayLater) {
  TestRuntime t(0.5);
  Prompt* prompt = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) { prompt = &s.CreateRoot("P").AddComponent<Prompt>(); });
  prompt->Later("ShowRatePopUp", 1.5);
  t.Frames(2);  // 1.0
  EXPECT_TRUE(prompt->calls.empty());
  t.Frames(1);  // 1.5
  // Frames fall at 0.5, 1.0 and 1.5, so a delay equal to the elapsed time is already due.
  // std::to_string writes six decimals.
  EXPECT_THAT(prompt->calls, ::testing::ElementsAre("show@1.500000"));
  t.Frames(4);
  EXPECT_EQ(prompt->calls.size(), 1u);
}

TEST(DelayedCalls, EarlierDueCallsRunFirstAndEachCallRunsOnce) {
  TestRuntime t(1.0);
  Prompt* prompt = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) { prompt = &s.CreateRoot("P").AddComponent<Prompt>(); });
  prompt->Later("ShowRatePopUp", 0.5);
  prompt->Later("Retry", 0.25);
  t.Frames(1);
  // Both calls fall due within the one frame at 1.0, so their order comes from the due times, 0.25
  // before 0.5, not from the order of asking.
  EXPECT_THAT(prompt->calls, ::testing::ElementsAre("retry", "show@1.000000"));
}

TEST(DelayedCalls, UnknownNameIsLoggedAndCallsOfADestroyedComponentAreDropped) {
  TestRuntime t(1.0);
  Prompt* prompt = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& s) { prompt = &s.CreateRoot("P").AddComponent<Prompt>(); });
  prompt->Later("NoSuchThing", 0.1);
  t.Frames(1);
  EXPECT_EQ(t.capture->CountStartingWith(engine::LogLevel::kError,
                                         "A delayed call names \"NoSuchThing\""),
            1u);

  prompt->Later("Retry", 2.0);
  t.runtime->Destroy(prompt->Owner());
  // Runs well past the 2 s delay; the component is gone, so prompt must not be used from here on.
  t.Frames(5);
  EXPECT_EQ(t.runtime->Calls().PendingCount(), 0u);
}

TEST(DelayedCalls, CopiesOfAComponentCallTheirOwnOperations) {
  TestRuntime t(1.0);
  Prompt* original = nullptr;
  t.OpenSceneBuiltBy(
      [&](engine::Scene& s) { original = &s.CreateRoot("P").AddComponent<Prompt>(); });
  engine::SceneObject& copy = t.runtime->Instantiate(original->Owner());
  Prompt* copied = copy.GetComponent<Prompt>();
  // The call must reach the copy's own list, though its operations were registered under the same
  // names as the original's.
  copied->Later("Retry", 0.5);
  t.Frames(1);
  EXPECT_TRUE(original->calls.empty());
  EXPECT_THAT(copied->calls, ::testing::ElementsAre("retry"));
}

}  // namespace
}  // namespace wardlux::testing
