// The secondary network's rewarded ad through YandexAd: the reward action
// runs at most once, on the main thread, only when the reward is earned,
// and is kept for the next reward when an ad is closed early; the ad is
// asked for again at once after it is dismissed or fails to show, and
// after a failed load with a back-off that a load resets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log_sinks.h"
#include "tests/app/ads/yandex_ad_fixture.h"

namespace wardlux::testing {
namespace {

using platform::secondary::AdEventArgs;
using platform::secondary::AdFailedToLoadEventArgs;
using platform::secondary::RewardedAd;
using platform::secondary::RewardedAdLoader;

// The sample rewarded creative's time to watch.
constexpr double kWatchSeconds = 10;

// Wraps the steps the tests share: getting an ad loaded, closing one and waiting for its
// successor, counting reward actions and reading back the retry log. An ASSERT inside a helper
// returns only from that helper, so the test body goes on after the failure is recorded.
class YandexAdRewardedTest : public YandexAdFixture {
 protected:
  void LoadRewarded() {
    yandex->RequestRewardedAd();
    ASSERT_TRUE(PumpUntil([&] { return yandex->rewardedAd != nullptr; }));
    ASSERT_TRUE(yandex->GetRequestedRewarded());
  }
  // Closes the ad on screen once it offers its close control, and waits
  // for the next ad to load.
  void CloseAndReload() {
    ASSERT_TRUE(env->t.RunUntil([&] { return Runtime().FindObject("AdOverlay/Close"); }));
    // A weak pointer, so the test does not itself keep the closed ad alive. Waiting for it to
    // expire matters: a check for a non-null rewardedAd alone could pass at once on the old ad.
    std::weak_ptr<RewardedAd> closed = yandex->rewardedAd;
    TapClose();
    ASSERT_TRUE(PumpUntil([&] { return closed.expired() && yandex->rewardedAd != nullptr; }));
  }
  // Makes an action that adds one to the caller's counter and checks that it runs on the thread
  // that built the fixture. The counter is held by reference, so it must outlive every run of the
  // action.
  std::function<void()> Counter(int& count) {
    return [this, &count] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread_);
      ++count;
    };
  }
  std::vector<std::string> RetryLines() const {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : env->t.capture->Entries()) {
      // The captured log holds other lines too, so the prefix picks out this ad's own, in log
      // order.
      if (entry.text.starts_with("Secondary rewarded ad")) {
        EXPECT_EQ(entry.level, engine::LogLevel::kInfo);
        lines.push_back(entry.text);
      }
    }
    return lines;
  }

 private:
  std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(YandexAdRewardedTest, TheActionRunsOnceWhenTheRewardIsEarned) {
  LoadRewarded();
  int rewards = 0;
  yandex->ShowRewardedAdWithCallback(Counter(rewards));
  EXPECT_NE(overlay->Current(), nullptr);
  EXPECT_EQ(rewards, 0) << "not inside the show";
  // Half of the 10 s is 5 s, short of the reward.
  RunFor(kWatchSeconds / 2);
  EXPECT_EQ(rewards, 0) << "not before it is earned";
  ASSERT_TRUE(env->t.RunUntil([&] { return rewards > 0; }));
  // The action is dropped once it has run, so a later reward cannot run it again.
  EXPECT_EQ(yandex->onRewardedCallback, nullptr);
  CloseAndReload();
  // A further full watch time passes with the next ad loaded but not shown, so the count must stay
  // at 1.
  RunFor(kWatchSeconds);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Requests(kRewardedPath), 2) << "asked for again once dismissed";
}

TEST_F(YandexAdRewardedTest, OneRewardEventRunsTheActionAtMostOnce) {
  LoadRewarded();
  int rewards = 0;
  yandex->onRewardedCallback = Counter(rewards);
  // This extra owner keeps the ad alive through both direct calls to the handler, whatever happens
  // to the member.
  std::shared_ptr<RewardedAd> ad = yandex->rewardedAd;
  yandex->HandleRewarded(*ad, AdEventArgs{});
  yandex->HandleRewarded(*ad, AdEventArgs{});
  EXPECT_EQ(rewards, 1);
}

TEST_F(YandexAdRewardedTest, AnAdClosedEarlyKeepsTheActionForTheNextReward) {
  LoadRewarded();
  int rewards = 0;
  yandex->ShowRewardedAdWithCallback(Counter(rewards));
  RunFor(kWatchSeconds / 2);
  CloseAndReload();
  EXPECT_EQ(rewards, 0);
  EXPECT_NE(yandex->onRewardedCallback, nullptr);
  // Shown without an action of its own, the next ad's reward runs it.
  yandex->ShowRewardedAd();
  // The counter belongs to the first show, so a rise here proves that the kept action ran for the
  // second ad.
  ASSERT_TRUE(env->t.RunUntil([&] { return rewards > 0; }));
  CloseAndReload();
  EXPECT_EQ(rewards, 1);
}

TEST_F(YandexAdRewardedTest, ALaterActionReplacesTheKeptOne) {
  LoadRewarded();
  int early = 0;
  int later = 0;
  yandex->ShowRewardedAdWithCallback(Counter(early));
  RunFor(kWatchSeconds / 2);
  CloseAndReload();
  yandex->ShowRewardedAdWithCallback(Counter(later));
  ASSERT_TRUE(env->t.RunUntil([&] { return later > 0; }));
  CloseAndReload();
  // Only one action is held at a time: the second show overwrites the first, which then never
  // runs, even though a reward is earned.
  EXPECT_EQ(early, 0);
  EXPECT_EQ(later, 1);
}

TEST_F(YandexAdRewardedTest, WithNoAdNothingIsShownNorAskedForAndTheActionIsKept) {
  int rewards = 0;
  yandex->ShowRewardedAdWithCallback(Counter(rewards));
  // A few frames give a late show or request the chance to appear before the checks.
  Frames(5);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(ads->InFlightCount(), 0);
  EXPECT_EQ(Requests(kRewardedPath), 0);
  EXPECT_NE(yandex->onRewardedCallback, nullptr);
  LoadRewarded();
  yandex->ShowRewardedAd();
  ASSERT_TRUE(env->t.RunUntil([&] { return rewards > 0; }));
  EXPECT_EQ(rewards, 1);
}

TEST_F(YandexAdRewardedTest, AnAdThatFailsToShowIsAskedForAgainAtOnceAndKeepsTheAction) {
  platform::secondary::SecondaryAdsConfig config = Config();
  config.failToShow = true;
  // The restart comes before the first load, so the ad loaded next belongs to the SDK that was set
  // to fail.
  RestartSdk(config);
  LoadRewarded();
  std::weak_ptr<RewardedAd> first = yandex->rewardedAd;
  // Held weakly so that the comparison below means something: had the loader been replaced and
  // released, lock() would give null and not match the new one.
  std::weak_ptr<RewardedAdLoader> loader = yandex->rewardedAdLoader;
  int rewards = 0;
  yandex->ShowRewardedAdWithCallback(Counter(rewards));
  ASSERT_TRUE(PumpUntil([&] { return first.expired(); }));
  // Checked with no frame in between, so the new request must already be under way when the failed
  // ad is gone.
  EXPECT_GT(ads->InFlightCount(), 0) << "asked for again at once";
  ASSERT_TRUE(PumpUntil([&] { return yandex->rewardedAd != nullptr; }));
  EXPECT_EQ(yandex->rewardedAdLoader, loader.lock()) << "the one loader is reused";
  EXPECT_EQ(Requests(kRewardedPath), 2);
  EXPECT_EQ(rewards, 0);
  EXPECT_NE(yandex->onRewardedCallback, nullptr);
}

TEST_F(YandexAdRewardedTest, AFailedLoadIsRetriedWithADoublingWaitUpToAMinute) {
  FailRequests(kRewardedPath);
  yandex->RequestRewardedAd();
  // The wait doubles from 2 s to 32 s; the next would be 64 s and is cut to 60 s. The second 60
  // shows that the cap holds.
  const double waits[] = {2, 4, 8, 16, 32, 60, 60};
  std::vector<std::string> expected;
  double failedAt = -1;
  // Attached before any frame is pumped. It notes the time of the latest failure, from which the
  // next wait is measured.
  yandex->rewardedAdLoader->OnAdFailedToLoad().AddListener(
      [&](RewardedAdLoader&, const AdFailedToLoadEventArgs&) { failedAt = Now(); });
  for (const double wait : waits) {
    // Each round waits for one more line than is already expected: the first for one line, the
    // seventh for seven.
    ASSERT_TRUE(PumpUntil([&] { return RetryLines().size() == expected.size() + 1; }));
    expected.push_back("Secondary rewarded ad failed to load; retrying in " +
                       std::to_string(static_cast<int>(wait)) + " s");
    EXPECT_EQ(RetryLines(), expected);
    ExpectRequestAfter(failedAt, wait, kRewardedPath);
  }
  EXPECT_EQ(yandex->rewardedAd, nullptr);
}

TEST_F(YandexAdRewardedTest, ALoadResetsTheRetryWait) {
  FailRequests(kRewardedPath, 3);
  yandex->RequestRewardedAd();
  // Three failures put 2 + 4 + 8 = 14 s of waiting before the load that succeeds, hence the
  // explicit budget.
  ASSERT_TRUE(PumpUntil([&] { return yandex->rewardedAd != nullptr; }, 200000));
  EXPECT_EQ(RetryLines(),
            (std::vector<std::string>{"Secondary rewarded ad failed to load; retrying in 2 s",
                                      "Secondary rewarded ad failed to load; retrying in 4 s",
                                      "Secondary rewarded ad failed to load; retrying in 8 s"}));
  FailRequests(kRewardedPath, 1);
  yandex->RequestRewardedAd();
  ASSERT_TRUE(PumpUntil([&] { return RetryLines().size() == 4; }));
  // Without the reset the fourth line would go on from 8 s to 16 s.
  EXPECT_EQ(RetryLines().back(), "Secondary rewarded ad failed to load; retrying in 2 s");
  EXPECT_NE(yandex->rewardedAd, nullptr) << "a failed load leaves the held ad";
}

}  // namespace
}  // namespace wardlux::testing
