// The recording analytics for tests of screens that log events: events in
// order with their merged parameters, a check that finds the status it
// was given and continues on the main thread in a later frame, and the
// events as the automation dump lists them.

#include "platform/analytics/recording_analytics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/automation/scene_dump.h"
#include "engine/json/json.h"
#include "platform/analytics/analytics_dump.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using platform::DependencyCheck;
using platform::DependencyStatus;

// Exercises the in-memory analytics directly, without an event file, and then the dump built from
// a list of events. The recorder takes the runtime's poster, through which its check continuations
// reach the main thread, so a test has to run a frame before it sees a result. The dump test needs
// no recorder: it supplies its events through the dump's analytics source. Joining the second
// thread before the names are read makes the order of the three events certain.
TEST(RecordingAnalyticsTest, KeepsEventsInOrderWithMergedParameters) {
  TestRuntime t;
  platform::RecordingAnalytics analytics(t.runtime->Poster());
  analytics.LogEvent("click_kestrum_banner16");
  analytics.LogEvent("downloadGFX", {{"image_id", "x"}, {"image_id", "y"}});
  std::thread other([&] { analytics.LogEvent("from_another_thread"); });
  other.join();
  EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"click_kestrum_banner16", "downloadGFX",
                                                         "from_another_thread"}));
  EXPECT_EQ(analytics.Events()[1].parameters,
            (std::vector<platform::EventParameter>{{"image_id", "y"}}));
}

TEST(RecordingAnalyticsTest, TheCheckFindsTheGivenStatusOnTheMainThreadInALaterFrame) {
  TestRuntime t;
  // The status is handed over at construction, so no real check is needed to play through a device
  // without the services.
  platform::RecordingAnalytics analytics(t.runtime->Poster(),
                                         DependencyStatus::kMissingPlayServices);
  std::optional<DependencyStatus> got;
  std::thread::id ranOn;
  analytics.CheckAndFixDependencies()->ContinueWithOnMainThread([&](const DependencyCheck& check) {
    got = check.Result();
    ranOn = std::this_thread::get_id();
  });
  // Although the status is known from the start, the continuation must not run inside the call
  // that attaches it.
  EXPECT_FALSE(got);
  t.Frames(1);
  EXPECT_EQ(got, DependencyStatus::kMissingPlayServices);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(analytics.CheckCount(), 1);
  // The check leaves start-up undone; the call for the default application completes it.
  EXPECT_FALSE(analytics.StartedUp());
  (void)analytics.DefaultApp();
  EXPECT_TRUE(analytics.StartedUp());
}

TEST(RecordingAnalyticsTest, TheDumpListsEachEventWithItsParametersAndTime) {
  TestRuntime t;
  engine::DumpSources sources;
  // A fixed list with set times stands in as the source, which makes the dumped values exact.
  sources.analytics = [] {
    return platform::AnalyticsDump({{"downloadGFX",
                                     {{"image_id", "shirt \"7\""}, {"from", "tile"}},
                                     "2026-12-29T23:10:05.042Z"},
                                    {"click_roblox_banner", {}, "2026-12-29T23:10:06.000Z"}});
  };
  // The dump goes to JSON text and back, so the quotes inside the shirt's id have to survive
  // escaping as well.
  const std::string text = engine::ToJson(engine::BuildDump(*t.runtime, sources));
  auto dump = engine::FromJson<engine::DumpRecord>(text);
  ASSERT_TRUE(dump.Ok()) << dump.ErrorMessage();
  ASSERT_EQ(dump->analytics.size(), 2u);
  const engine::DumpAnalyticsEvent& first = dump->analytics[0];
  EXPECT_EQ(first.name, "downloadGFX");
  // Parameters with different names are both kept, in the order given; merging concerns repeated
  // names.
  ASSERT_EQ(first.parameters.size(), 2u);
  EXPECT_EQ(first.parameters[0].name, "image_id");
  EXPECT_EQ(first.parameters[0].value, "shirt \"7\"");
  EXPECT_EQ(first.parameters[1].name, "from");
  EXPECT_EQ(first.time, "2026-12-29T23:10:05.042Z");
  EXPECT_EQ(dump->analytics[1].name, "click_roblox_banner");
  EXPECT_TRUE(dump->analytics[1].parameters.empty());
  // Without a source the dump lists none.
  EXPECT_TRUE(engine::BuildDump(*t.runtime, {}).analytics.empty());
}

}  // namespace
}  // namespace wardlux::testing
