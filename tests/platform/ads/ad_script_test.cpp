// The automation steps for full-screen ads against the real overlay: waiting
// for the countdown, then closing; and the ad's objects in the dump.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/automation/automation_script.h"
#include "engine/automation/scene_dump.h"
#include "engine/automation/script_runner.h"
#include "platform/ads/ad_overlay.h"
#include "tests/platform/ads/ad_fixture.h"
#include "tests/support/script_frames.h"

namespace wardlux::testing {
namespace {

// Runs automation scripts against an ad that a test has put up. The overlay and the ad outlive a
// single script, so a test can run one step, check the counters and run the next step on the same
// ad.
class AdScriptTest : public AdFixture {
 protected:
  // A script that does not parse fails the test and returns before the missing result is
  // dereferenced. The runner is kept as a member so that its Failure text can be read after the
  // call; the next script replaces it.
  engine::ScriptProgress RunScript(const std::string& text, int maxFrames = 10000) {
    auto script = engine::ParseScript(text, "ads.script");
    EXPECT_TRUE(script.Ok()) << (script.Ok() ? "" : script.ErrorMessage());
    if (!script.Ok())
      return engine::ScriptProgress::kFailed;
    engine::ScriptTarget target;
    target.runtime = t.runtime.get();
    target.input = &GetInput();
    runner = std::make_unique<engine::ScriptRunner>(std::move(*script), target);
    return RunScriptFrames(*runner, *t.runtime, maxFrames);
  }

  // The seconds set the reward countdown. An interstitial passes 0 and still has a countdown
  // before it can be closed.
  platform::FullScreenAd& Show(platform::FullScreenAdKind kind, double seconds) {
    platform::FullScreenAdEvents events;
    events.onDismissed = [this] { ++dismissed; };
    events.onRewarded = [this] { ++rewards; };
    ad = std::make_unique<platform::FullScreenAd>(
        overlay,
        platform::FullScreenAdContent{
            kind, {MakeCreative(20, 20), "https://ads.test/", {}}, seconds},
        events);
    ad->Show();
    return *ad;
  }

  // Declared before the ad that refers to it, so the ad is destroyed first.
  platform::AdOverlay overlay{GetRuntime()};
  std::unique_ptr<platform::FullScreenAd> ad;
  std::unique_ptr<engine::ScriptRunner> runner;
  int rewards = 0;
  int dismissed = 0;
};

TEST_F(AdScriptTest, WaitAdRunsUntilTheRewardThenCloseAdDismisses) {
  Show(platform::FullScreenAdKind::kRewarded, 8);
  const double shownAt = t.clock.Now();
  ASSERT_EQ(RunScript("wait-ad"), engine::ScriptProgress::kFinished) << runner->Failure();
  EXPECT_EQ(rewards, 1);
  // The step ends within one frame of the reward. It leaves the ad up, so the dismissal has to
  // come from close-ad.
  EXPECT_NEAR(t.clock.Now() - shownAt, 8, 1.0 / 60);
  EXPECT_EQ(dismissed, 0);
  ASSERT_EQ(RunScript("close-ad"), engine::ScriptProgress::kFinished) << runner->Failure();
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(overlay.Current(), nullptr);
}

TEST_F(AdScriptTest, AnInterstitialIsClosedOnceItsCountdownEnds) {
  Show(platform::FullScreenAdKind::kInterstitial, 0);
  // Its close control is not offered yet.
  EXPECT_EQ(RunScript("close-ad"), engine::ScriptProgress::kFailed);
  // The failed script left the ad up, so waiting first and then closing succeeds on the same ad.
  ASSERT_EQ(RunScript("wait-ad\nclose-ad"), engine::ScriptProgress::kFinished) << runner->Failure();
  EXPECT_EQ(dismissed, 1);
}

TEST_F(AdScriptTest, WaitAdFailsAfterItsTimeoutAndPassesWithNoAdUp) {
  Show(platform::FullScreenAdKind::kRewarded, 30);
  EXPECT_EQ(RunScript("wait-ad timeout 2"), engine::ScriptProgress::kFailed);
  // The message names the object being waited on, so a failed script tells what held it up.
  EXPECT_NE(runner->Failure().find("AdOverlay/Countdown"), std::string::npos) << runner->Failure();
  EXPECT_EQ(rewards, 0);
  // Closing 28 s or so before the reward earns nothing, and wait-ad then passes because no
  // countdown is left to wait for.
  ASSERT_EQ(RunScript("close-ad\nwait-ad"), engine::ScriptProgress::kFinished) << runner->Failure();
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdScriptTest, TheDumpListsTheAdsObjectsByPathWithTheCountdownText) {
  Show(platform::FullScreenAdKind::kRewarded, 4);
  t.Frames(1);
  const engine::DumpRecord dump = engine::BuildDump(*t.runtime, {});
  // The result points into `dump`, which must stay alive while it is used. The return type is
  // spelled out because the two returns, a const pointer and nullptr, would not deduce to one
  // type.
  auto find = [&](const std::string& path) -> const engine::DumpObject* {
    for (const engine::DumpObject& object : dump.objects) {
      if (object.path == path)
        return &object;
    }
    return nullptr;
  };
  // A rewarded ad offers its close control from the start, so all of these are active after one
  // frame.
  for (const char* path : {"AdOverlay", "AdOverlay/Backdrop", "AdOverlay/Creative",
                           "AdOverlay/Countdown", "AdOverlay/Close"}) {
    SCOPED_TRACE(path);
    const engine::DumpObject* object = find(path);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->activeInHierarchy);
    EXPECT_TRUE(object->rect.has_value());
  }
  const engine::DumpObject* seconds = find("AdOverlay/Countdown/Label");
  ASSERT_NE(seconds, nullptr);
  // One frame into 4 s the time left is just under 4, and rounding up still shows 4.
  EXPECT_EQ(seconds->text, "4");
}

}  // namespace
}  // namespace wardlux::testing
