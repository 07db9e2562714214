// The reward contract of AdMob.ShowRewardedAdWithCallback: the action runs
// on the main thread, at most once for a shown ad, and only when its reward
// is earned; with no ad to show nothing happens at all. A rewarded ad is
// asked for again at once after it is closed or fails to show, and after a
// failed load with a back-off that a load resets. A Russian-language device
// hands the call to the secondary network.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log_sinks.h"
#include "tests/app/ads/ad_mob_fixture.h"

namespace wardlux::testing {
namespace {

using platform::primary::RewardedAd;

class AdMobRewardedTest : public AdMobFixture {
 protected:
  void StartLoaded() {
    StartAdMob();
    ASSERT_TRUE(UntilPrimaryLoaded());
  }
  std::function<void()> Counter(int& count) {
    return [this, &count] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread_);
      ++count;
    };
  }
  // Closes the ad on screen and waits for the next one to load.
  void CloseAndReload() {
    std::weak_ptr<RewardedAd> closed = admob->rewardedAd;
    TapCloseWhenOffered();
    ASSERT_TRUE(PumpUntil([&] { return closed.expired() && admob->rewardedAd != nullptr; }));
  }

 private:
  std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(AdMobRewardedTest, TheActionRunsOnceOnTheMainThreadWhenTheRewardIsEarned) {
  StartLoaded();
  int rewards = 0;
  admob->ShowRewardedAdWithCallback(Counter(rewards));
  EXPECT_NE(overlay->Current(), nullptr);
  EXPECT_EQ(rewards, 0) << "not inside the show";
  RunFor(kPrimaryWatchSeconds / 2);
  EXPECT_EQ(rewards, 0) << "not before it is earned";
  ASSERT_TRUE(env->t.RunUntil([&] { return rewards > 0; }));
  RunFor(5);
  EXPECT_EQ(rewards, 1);
  // A second call while the shown ad is on screen shows nothing more.
  admob->ShowRewardedAdWithCallback(Counter(rewards));
  CloseAndReload();
  RunFor(kPrimaryWatchSeconds);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Requests(kPrimaryRewardedPath), 2) << "asked for again once closed";
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Loading the rewarded ad.").size(), 2u);
}

TEST_F(AdMobRewardedTest, ClosedBeforeTheRewardTheActionNeverRunsAndAnotherAdLoads) {
  StartLoaded();
  int rewards = 0;
  admob->ShowRewardedAdWithCallback(Counter(rewards));
  CloseAndReload();
  EXPECT_EQ(overlay->Current(), nullptr);
  RunFor(2 * kPrimaryWatchSeconds);
  EXPECT_EQ(rewards, 0);
  // The next ad pays its own action only, not the abandoned one.
  int next = 0;
  admob->ShowRewardedAdWithCallback(Counter(next));
  ASSERT_TRUE(env->t.RunUntil([&] { return next > 0; }));
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdMobRewardedTest, WithNothingLoadedNothingHappensAndNoLoadStarts) {
  platform::primary::MobileAdsConfig config = PrimaryConfig();
  config.loadDelaySeconds = 30;
  RestartPrimary(config);
  StartAdMob();
  ASSERT_TRUE(PumpUntil([&] { return primary->RaisesAdEventsOnMainThread(); }));
  Frames(5);
  int rewards = 0;
  const int before = Requests(kPrimaryRewardedPath) + Requests(kRewardedPath);
  admob->ShowRewardedAdWithCallback(Counter(rewards));
  admob->ShowRewardedAd();
  Frames(5);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(Requests(kPrimaryRewardedPath) + Requests(kRewardedPath), before);
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Loading the rewarded ad.").size(), 1u)
      << "only start-up's";
  EXPECT_EQ(yandex->onRewardedCallback, nullptr) << "the other network is not tried";
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdMobRewardedTest, AnAdThatFailsToShowNeverRunsTheActionAndIsReplacedAtOnce) {
  platform::primary::MobileAdsConfig config = PrimaryConfig();
  config.failToShow = true;
  RestartPrimary(config);
  StartLoaded();
  std::weak_ptr<RewardedAd> failed = admob->rewardedAd;
  int rewards = 0;
  admob->ShowRewardedAdWithCallback(Counter(rewards));
  ASSERT_TRUE(PumpUntil([&] { return failed.expired() && admob->rewardedAd != nullptr; }));
  RunFor(kPrimaryWatchSeconds + 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(Requests(kPrimaryRewardedPath), 2);
}

TEST_F(AdMobRewardedTest, ShowRewardedAdShowsThePrimaryAdWithARewardThatDoesNothing) {
  StartLoaded();
  admob->ShowRewardedAd();
  EXPECT_NE(overlay->Current(), nullptr);
  ASSERT_TRUE(env->t.RunUntil([&] { return overlay->CanClose(); }));
  CloseAndReload();
  EXPECT_EQ(Requests(kPrimaryRewardedPath), 2);
}

// Timed from a settled start, so that the retried load is the only one
// under way.
TEST_F(AdMobRewardedTest, AFailedLoadIsRetriedAfterADoublingWaitThatALoadResets) {
  StartLoaded();
  FailRequests(kPrimaryRewardedPath, 3);
  admob->LoadRewardedAd();
  int rewards = 0;
  for (const double wait : {2.0, 4.0, 8.0}) {
    const double failedAt = RetryScheduledAt("Primary rewarded");
    admob->ShowRewardedAdWithCallback(Counter(rewards));
    EXPECT_EQ(overlay->Current(), nullptr) << "nothing to show while it waits";
    ExpectRequestAfter(failedAt, wait, kPrimaryRewardedPath);
  }
  ASSERT_TRUE(PumpUntil([&] { return admob->rewardedAd != nullptr; }));
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Primary rewarded"),
            (std::vector<std::string>{"Primary rewarded ad failed to load; retrying in 2 s",
                                      "Primary rewarded ad failed to load; retrying in 4 s",
                                      "Primary rewarded ad failed to load; retrying in 8 s"}));
  // The next failure waits 2 s again.
  FailRequests(kPrimaryRewardedPath, 1);
  admob->LoadRewardedAd();
  ExpectRequestAfter(RetryScheduledAt("Primary rewarded"), 2.0, kPrimaryRewardedPath);
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Primary rewarded").back(),
            "Primary rewarded ad failed to load; retrying in 2 s");
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdMobRewardedTest, TheRetryWaitStopsGrowingAtAMinute) {
  StartLoaded();
  FailRequests(kPrimaryRewardedPath);
  admob->LoadRewardedAd();
  for (const double wait : {2.0, 4.0, 8.0, 16.0, 32.0, 60.0, 60.0})
    ExpectRequestAfter(RetryScheduledAt("Primary rewarded"), wait, kPrimaryRewardedPath);
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Primary rewarded").back(),
            "Primary rewarded ad failed to load; retrying in 60 s");
}

TEST_F(AdMobRewardedTest, ALoadThatFailsAtStartUpIsRetriedToo) {
  FailRequests(kPrimaryRewardedPath, 1);
  StartAdMob();
  ASSERT_TRUE(PumpUntil([&] { return admob->rewardedAd != nullptr; }));
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Primary rewarded"),
            std::vector<std::string>{"Primary rewarded ad failed to load; retrying in 2 s"});
  EXPECT_EQ(Requests(kPrimaryRewardedPath), 2);
}

TEST_F(AdMobRewardedTest, ARussianDeviceHandsTheCallToTheSecondaryNetwork) {
  StartAdMob("Russian");
  ASSERT_TRUE(PumpUntil([&] { return yandex->rewardedAd != nullptr; }));
  int rewards = 0;
  admob->ShowRewardedAdWithCallback(Counter(rewards));
  EXPECT_NE(overlay->Current(), nullptr);
  ASSERT_TRUE(env->t.RunUntil([&] { return rewards > 0; }));
  RunFor(5);
  EXPECT_EQ(rewards, 1);
  // ShowRewardedAd asks the primary network only, which has nothing here.
  TapClose();
  ASSERT_TRUE(PumpUntil([&] { return overlay->Current() == nullptr && yandex->rewardedAd; }));
  admob->ShowRewardedAd();
  Frames(3);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(overlay->Current(), nullptr);
}

TEST_F(AdMobRewardedTest, ARussianDeviceWithoutTheSecondaryComponentDoesNothing) {
  engine::SceneObject& owner = yandex->Owner();
  Runtime().Destroy(owner);
  Frames(1);
  ASSERT_EQ(app::YandexAd::instance.Get(), nullptr);
  StartAdMob("Russian");
  int rewards = 0;
  admob->ShowRewardedAdWithCallback(Counter(rewards));
  admob->ShowInterstitialAd();
  RunFor(1);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_TRUE(Server().Log().empty());
  EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace wardlux::testing
