// AdMob's interstitials: the primary network's when it has one to show,
// else the secondary network's (asked for on the first call, shown on a
// later one); none at all while the preferences hold "ads", except on a
// Russian-language device, which never asks them. A closed primary
// interstitial is replaced at once, one that failed to show 2 s later, and
// a failed load after a doubling wait.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log_sinks.h"
#include "engine/core/preference_store.h"
#include "tests/app/ads/ad_mob_fixture.h"

namespace wardlux::testing {
namespace {

using platform::primary::InterstitialAd;

class AdMobInterstitialTest : public AdMobFixture {
 protected:
  // A failed assertion here returns only from this helper; the calling test carries on.
  void StartLoaded() {
    StartAdMob();
    ASSERT_TRUE(UntilPrimaryLoaded());
  }
  // Starts with the primary interstitial never filled.
  void StartWithoutPrimaryInterstitial() {
    FailRequests(kPrimaryInterstitialPath);
    StartAdMob();
    // The rewarded ad shows that start-up got through its other load, and the single request that
    // the interstitial was asked for and refused. Settling comes last, so it is tried only once
    // both hold.
    ASSERT_TRUE(PumpUntil(
        [&] { return admob->rewardedAd && Requests(kPrimaryInterstitialPath) == 1 && Settle(); }));
    ASSERT_EQ(admob->interstitialAd, nullptr);
  }
};

TEST_F(AdMobInterstitialTest, ALoadedPrimaryInterstitialIsShownAndReplacedOnceClosed) {
  StartLoaded();
  // A weak pointer watches the ad without keeping it alive. Its expiry together with a non-null
  // member proves that the ad now held is a new one, not the one just shown.
  std::weak_ptr<InterstitialAd> shown = admob->interstitialAd;
  admob->ShowInterstitialAd();
  EXPECT_NE(overlay->Current(), nullptr);
  TapCloseWhenOffered();
  ASSERT_TRUE(PumpUntil([&] { return shown.expired() && admob->interstitialAd != nullptr; }));
  EXPECT_EQ(Requests(kPrimaryInterstitialPath), 2);
  EXPECT_EQ(Requests(kInterstitialPath), 0) << "the secondary network is not asked";
}

TEST_F(AdMobInterstitialTest, WithTheAdsKeyNothingIsShownOnEitherNetworkAndTheRestIsUnaffected) {
  // Stored as 0 to show that the key's presence counts, not its value. It is set before start-up
  // so that it holds for the whole test.
  Runtime().Preferences().SetInt(app::AdMob::kNoInterstitialsKey, 0);
  StartLoaded();
  admob->ShowInterstitialAd();
  admob->ShowInterstitialAd();
  Frames(5);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(Requests(kInterstitialPath), 0);
  EXPECT_FALSE(yandex->GetRequestedInterstitial());
  EXPECT_TRUE(PrimaryBannerInSlot() && slot->IsShown()) << "banners are unaffected";
  int rewards = 0;
  // The same key must leave rewarded ads working, so the test ends by earning a reward.
  admob->ShowRewardedAdWithCallback([&] { ++rewards; });
  ASSERT_TRUE(env->t.RunUntil([&] { return rewards > 0; })) << "rewarded ads are unaffected";
}

TEST_F(AdMobInterstitialTest, ARussianDeviceDoesNotReadTheAdsKey) {
  // The same key that blocks interstitials on other devices is present here, yet the call below
  // still puts an ad on screen.
  Runtime().Preferences().SetString(app::AdMob::kNoInterstitialsKey, "off");
  StartAdMob("Russian");
  ASSERT_TRUE(PumpUntil([&] { return yandex->interstitial != nullptr; }));
  admob->ShowInterstitialAd();
  EXPECT_NE(overlay->Current(), nullptr);
}

TEST_F(AdMobInterstitialTest, WithoutAPrimaryInterstitialTheFirstCallAsksTheSecondaryNetwork) {
  StartWithoutPrimaryInterstitial();
  admob->ShowInterstitialAd();
  EXPECT_EQ(overlay->Current(), nullptr) << "this call only asks";
  EXPECT_EQ(overlay->Current(), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return yandex->interstitial != nullptr; }));
  EXPECT_EQ(Requests(kInterstitialPath), 1);
  // The ad requested by the first call is now held, so this call shows it and the request count
  // stays at 1.
  admob->ShowInterstitialAd();
  EXPECT_NE(overlay->Current(), nullptr) << "a later call shows it";
  EXPECT_EQ(Requests(kInterstitialPath), 1);
}

TEST_F(AdMobInterstitialTest, ADestroyedPrimaryInterstitialLeavesTheCallToTheSecondaryNetwork) {
  StartLoaded();
  // Held weakly so that the check below can tell that destroying the ad released its last owner,
  // not just the facade's pointer.
  std::weak_ptr<InterstitialAd> destroyed = admob->interstitialAd;
  admob->DestroyInterstitialAd();
  EXPECT_EQ(admob->interstitialAd, nullptr);
  EXPECT_TRUE(destroyed.expired());
  // A second destroy with nothing held must do no harm.
  admob->DestroyInterstitialAd();
  admob->ShowInterstitialAd();
  ASSERT_TRUE(PumpUntil([&] { return yandex->interstitial != nullptr; }));
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(Requests(kPrimaryInterstitialPath), 1) << "not replaced";
}

TEST_F(AdMobInterstitialTest, AnInterstitialThatFailsToShowIsReplacedTwoSecondsLater) {
  platform::primary::MobileAdsConfig config = PrimaryConfig();
  // The SDK has to be replaced before the facade starts, so that the ad loaded at start-up is one
  // that will fail to show.
  config.failToShow = true;
  RestartPrimary(config);
  StartLoaded();
  admob->ShowInterstitialAd();
  // Read straight after the call, before a frame runs, so that the two-second wait is measured
  // from the failure.
  const double failedAt = Now();
  Frames(2);
  EXPECT_EQ(overlay->Current(), nullptr);
  ExpectRequestAfter(failedAt, app::AdMob::kInterstitialAfterFailedShowSeconds,
                     kPrimaryInterstitialPath);
  EXPECT_EQ(Requests(kPrimaryInterstitialPath), 2);
  EXPECT_EQ(Requests(kInterstitialPath), 0) << "the show request ends without an ad";
}

TEST_F(AdMobInterstitialTest, AFailedLoadIsRetriedAfterADoublingWaitThatALoadResets) {
  // From a settled start, so that the retried load is the only one under
  // way.
  StartLoaded();
  // Exactly two failures: the first retry, after 2 s, fails as well, and the second, after a
  // further 4 s, loads.
  FailRequests(kPrimaryInterstitialPath, 2);
  admob->LoadInterstitialAd();
  for (const double wait : {2.0, 4.0})
    ExpectRequestAfter(RetryScheduledAt("Primary interstitial"), wait, kPrimaryInterstitialPath);
  ASSERT_TRUE(PumpUntil([&] { return admob->interstitialAd != nullptr; }));
  // One more failure after a successful load. Had the wait not been reset, the third line would
  // say 8 s instead of 2 s.
  FailRequests(kPrimaryInterstitialPath, 1);
  admob->LoadInterstitialAd();
  // Log lines pile up over the whole test, so the two from the first round count towards the
  // three.
  ASSERT_TRUE(PumpUntil(
      [&] { return Lines(engine::LogLevel::kInfo, "Primary interstitial").size() == 3; }));
  EXPECT_EQ(Lines(engine::LogLevel::kInfo, "Primary interstitial"),
            (std::vector<std::string>{"Primary interstitial ad failed to load; retrying in 2 s",
                                      "Primary interstitial ad failed to load; retrying in 4 s",
                                      "Primary interstitial ad failed to load; retrying in 2 s"}));
}

TEST_F(AdMobInterstitialTest, OnARussianDeviceTheFirstCallsAskAndALaterOneShowsWhatIsHeld) {
  platform::secondary::SecondaryAdsConfig config = Config();
  // Three seconds keeps the start-up request under way long enough for the call below to arrive
  // before it loads.
  config.loadDelaySeconds = 3;
  RestartSdk(config);
  StartAdMob("Russian");
  ASSERT_FALSE(yandex->GetRequestedInterstitial()) << "still loading";
  // Until the interstitial requested at start has loaded, each call asks
  // for another.
  const auto startsLoader = yandex->interstitialAdLoader;
  admob->ShowInterstitialAd();
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_NE(yandex->interstitialAdLoader, startsLoader) << "asked again";
  ASSERT_TRUE(PumpUntil([&] { return yandex->interstitial != nullptr; }));
  admob->ShowInterstitialAd();
  EXPECT_NE(overlay->Current(), nullptr);
  ASSERT_TRUE(env->t.RunUntil([&] { return overlay->CanClose(); }));
  TapClose();
  ASSERT_TRUE(PumpUntil([&] { return overlay->Current() == nullptr; }));
  // While the replacement is due, nothing is shown and nothing is asked.
  const int before = Requests(kInterstitialPath);
  // The closed ad is gone and its successor is not yet held, so this call must leave both the
  // screen and the request count as they were.
  admob->ShowInterstitialAd();
  Frames(2);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(Requests(kInterstitialPath), before);
  EXPECT_EQ(overlay->Current(), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
