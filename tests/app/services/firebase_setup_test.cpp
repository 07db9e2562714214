// Analytics start-up: the dependency check continues on the main thread,
// takes the default application when everything is there, and names any
// other status in one error line; a scene gone by then is left alone.

#include <gtest/gtest.h>

#include <string>

#include "app/services/firebase_setup.h"
#include "platform/analytics/recording_analytics.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using platform::DependencyStatus;

struct SetupScene {
  explicit SetupScene(DependencyStatus status) : analytics(t.runtime->Poster(), status) {
    t.runtime->Services().Provide<platform::Analytics>(analytics);
    t.runtime->SetSceneList(
        {{"Main",
          {},
          [this](engine::Scene& scene) {
            setup = &scene.CreateRoot("Analytics").AddComponent<app::FirebaseSetup>();
          }},
         {"Other", {}, [](engine::Scene& scene) { scene.CreateRoot("Other"); }}});
    t.runtime->OpenScene(0);
  }
  ~SetupScene() { t.runtime->Shutdown(); }

  TestRuntime t;
  platform::RecordingAnalytics analytics;
  app::FirebaseSetup* setup = nullptr;
};

TEST(FirebaseSetup, EverythingAvailableCompletesStartUpOnTheMainThread) {
  SetupScene s(DependencyStatus::kAvailable);
  EXPECT_EQ(s.analytics.CheckCount(), 1);
  // The continuation comes in a later frame, never inside the start step.
  EXPECT_FALSE(s.analytics.StartedUp());
  s.t.Frames(1);
  EXPECT_TRUE(s.analytics.StartedUp());
  EXPECT_TRUE(s.setup->Ready());
  EXPECT_EQ(s.t.capture->CountAt(engine::LogLevel::kError), 0u);
}

TEST(FirebaseSetup, AnyOtherStatusIsNamedInOneErrorLine) {
  for (DependencyStatus status : platform::AllDependencyStatuses()) {
    if (status == DependencyStatus::kAvailable)
      continue;
    const std::string name(platform::DependencyStatusName(status));
    SCOPED_TRACE(name);
    SetupScene s(status);
    s.t.Frames(2);
    EXPECT_FALSE(s.analytics.StartedUp());
    EXPECT_FALSE(s.setup->Ready());
    EXPECT_EQ(s.t.capture->CountAt(engine::LogLevel::kError), 1u);
    EXPECT_EQ(s.t.capture->Count(engine::LogLevel::kError,
                                 "Could not resolve all Firebase dependencies: " + name),
              1u);
  }
}

TEST(FirebaseSetup, ACheckThatEndsAfterItsSceneClosedChangesNothing) {
  SetupScene s(DependencyStatus::kMissingPlayServices);
  // The check has ended and its continuation waits for the next frame;
  // the scene closes before that.
  s.t.runtime->OpenScene(1);
  s.t.Frames(2);
  EXPECT_EQ(s.t.capture->CountAt(engine::LogLevel::kError), 0u);
  EXPECT_FALSE(s.analytics.StartedUp());
}

TEST(FirebaseSetup, WithoutAnSdkItSaysSoAndStartsNothing) {
  TestRuntime t;
  t.OpenSceneBuiltBy([](engine::Scene& scene) {
    scene.CreateRoot("Analytics").AddComponent<app::FirebaseSetup>();
  });
  t.Frames(1);
  EXPECT_EQ(t.capture->Count(engine::LogLevel::kWarning, "There is no analytics SDK to start"), 1u);
}

}  // namespace
}  // namespace wardlux::testing
