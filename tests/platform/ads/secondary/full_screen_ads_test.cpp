// The secondary network's interstitial and rewarded ads against the sample
// ad server: loaded through their loaders, shown in the overlay and closed,
// the reward on the frame clock, the shows that fail, and loads that end
// with their loader or the SDK.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/secondary/interstitial.h"
#include "platform/ads/secondary/rewarded_ad.h"
#include "tests/support/secondary_ads_fixture.h"

namespace wardlux::testing {
namespace {

using platform::secondary::AdEventArgs;
using platform::secondary::AdFailedToLoadEventArgs;
using platform::secondary::AdFailureEventArgs;
using platform::secondary::Interstitial;
using platform::secondary::InterstitialAdLoadedEventArgs;
using platform::secondary::InterstitialAdLoader;
using platform::secondary::RewardedAd;
using platform::secondary::RewardedAdLoadedEventArgs;
using platform::secondary::RewardedAdLoader;

constexpr const char* kInterstitialUnit = "demo-interstitial-yandex";
constexpr const char* kRewardedUnit = "demo-rewarded-yandex";
// The sample rewarded creative's time to watch.
constexpr double kWatchSeconds = 10;

class SecondaryFullScreenTest : public SecondaryAdsFixture {
 protected:
  // Works for both ad types because they share these five events; the reward exists on rewarded
  // ads alone, so MakeRewardedLoader adds that listener itself. Record gives back a callable, and
  // the second pair of parentheses runs it at once, so a name enters the list when its event
  // arrives. The listeners hold the fixture's address, not a copy.
  template <typename Ad>
  void RecordShows(Ad& ad) {
    ad.OnAdShown().AddListener([this](Ad&, const AdEventArgs&) { Record("shown")(); });
    ad.OnAdImpression().AddListener([this](Ad&, const AdEventArgs&) { Record("impression")(); });
    ad.OnAdClicked().AddListener([this](Ad&, const AdEventArgs&) { Record("clicked")(); });
    ad.OnAdDismissed().AddListener([this](Ad&, const AdEventArgs&) { Record("dismissed")(); });
    ad.OnAdFailedToShow().AddListener([this](Ad&, const AdFailureEventArgs& args) {
      Record("failed to show: " + args.message)();
    });
  }

  // Both listeners are in place before the caller can ask for a load, so neither outcome can be
  // missed. The caller owns the loader and has to keep it while it loads: letting it go ends the
  // load with no event.
  std::unique_ptr<InterstitialAdLoader> MakeInterstitialLoader() {
    auto loader = std::make_unique<InterstitialAdLoader>(*sdk);
    loader->OnAdLoaded().AddListener(
        [this](InterstitialAdLoader&, const InterstitialAdLoadedEventArgs& args) {
          Record("loaded")();
          // Kept in the fixture before the show listeners are added, so the ad outlives this
          // event's arguments. A further load would replace the ad held here.
          interstitial = args.interstitial;
          RecordShows(*interstitial);
        });
    loader->OnAdFailedToLoad().AddListener(
        [this](InterstitialAdLoader&, const AdFailedToLoadEventArgs& args) {
          Record("failed to load: " + args.message)();
        });
    return loader;
  }

  std::unique_ptr<RewardedAdLoader> MakeRewardedLoader() {
    auto loader = std::make_unique<RewardedAdLoader>(*sdk);
    loader->OnAdLoaded().AddListener(
        [this](RewardedAdLoader&, const RewardedAdLoadedEventArgs& args) {
          Record("loaded")();
          rewarded = args.rewardedAd;
          RecordShows(*rewarded);
          rewarded->OnRewarded().AddListener(
              [this](RewardedAd&, const AdEventArgs&) { Record("rewarded")(); });
        });
    loader->OnAdFailedToLoad().AddListener(
        [this](RewardedAdLoader&, const AdFailedToLoadEventArgs& args) {
          Record("failed to load: " + args.message)();
        });
    return loader;
  }

  // Waits for the first event of either kind, so a failed load ends the wait quickly and its
  // message shows up in the comparison below. The event list has to be empty on entry, or the wait
  // ends before the load does. A failed ASSERT returns from this helper alone; the calling test
  // goes on.
  void LoadRewarded() {
    rewardedLoader = MakeRewardedLoader();
    Call([&] { rewardedLoader->LoadAd({kRewardedUnit}); });
    ASSERT_TRUE(PumpUntil([&] { return !events.names.empty(); }));
    ASSERT_EQ(events.names, std::vector<std::string>{"loaded"});
    ASSERT_NE(rewarded, nullptr);
  }

  void TapClose() { ASSERT_TRUE(env->driver->Tap("AdOverlay/Close").Ok()); }

  std::shared_ptr<Interstitial> interstitial;
  std::shared_ptr<RewardedAd> rewarded;
  // A member because LoadRewarded returns while the tests go on; the interstitial tests keep their
  // loader as a local instead.
  std::unique_ptr<RewardedAdLoader> rewardedLoader;
};

TEST_F(SecondaryFullScreenTest, AnInterstitialIsLoadedShownAndDismissedWithItsEventsInOrder) {
  auto loader = MakeInterstitialLoader();
  Call([&] { loader->LoadAd({kInterstitialUnit}); });
  ASSERT_TRUE(PumpUntilDelivered("loaded"));
  ASSERT_NE(interstitial, nullptr);
  Call([&] { interstitial->Show(); });
  // The overlay is up as soon as Show returns, but its events wait for the frames: the list still
  // holds just "loaded" here, and the next two frames bring "shown" and "impression".
  EXPECT_NE(overlay->Current(), nullptr);
  EXPECT_TRUE(events.names.size() == 1) << "nothing inside the show";
  Frames(2);
  EXPECT_EQ(events.names, (std::vector<std::string>{"loaded", "shown", "impression"}));
  // The close button is tapped after the overlay's own waiting time for interstitials, taken from
  // its constant so that the test follows a change to it.
  RunFor(platform::AdOverlay::kInterstitialCloseSeconds);
  TapClose();
  Frames(1);
  EXPECT_EQ(events.names, (std::vector<std::string>{"loaded", "shown", "impression", "dismissed"}));
  EXPECT_EQ(events.insideCalls, 0);
  EXPECT_EQ(overlay->Current(), nullptr);
}

TEST_F(SecondaryFullScreenTest, ARewardedAdEarnsItsRewardOnceAtTheEndOfItsCountdown) {
  LoadRewarded();
  const double shownAt = Now();
  rewarded->Show();
  ASSERT_TRUE(env->t.RunUntil([&] { return events.Count("rewarded") > 0; }));
  // The countdown runs on the frame clock, so the reward lands on a frame at or after the tenth
  // second. The lower bound forgives rounding in the summed frame times; the upper one allows
  // three sixtieths of a second, which makes 10.05 seconds the latest.
  EXPECT_GE(Now() - shownAt, kWatchSeconds - 1e-6);
  EXPECT_LE(Now() - shownAt, kWatchSeconds + 3.0 / 60);
  // Two more seconds on screen give a repeated reward time to appear; the full list below would
  // then hold "rewarded" twice.
  RunFor(2);
  TapClose();
  Frames(1);
  EXPECT_EQ(events.names,
            (std::vector<std::string>{"loaded", "shown", "impression", "rewarded", "dismissed"}));
}

TEST_F(SecondaryFullScreenTest, ARewardedAdClosedEarlyEarnsNothing) {
  LoadRewarded();
  rewarded->Show();
  // Closed at 5 of the 10 seconds. The 10 seconds run after the tap carry the clock to 15, past
  // the moment the reward was due, so its absence means the close cancelled it.
  RunFor(kWatchSeconds / 2);
  TapClose();
  RunFor(kWatchSeconds);
  EXPECT_EQ(events.names, (std::vector<std::string>{"loaded", "shown", "impression", "dismissed"}));
}

TEST_F(SecondaryFullScreenTest, ASecondShowFailsToShow) {
  LoadRewarded();
  rewarded->Show();
  // No frame runs between the two shows, so the refusal is queued behind the first show's "shown"
  // and comes out before "impression", which is raised later. The refusal leaves the first show's
  // events intact.
  Call([&] { rewarded->Show(); });
  Frames(2);
  EXPECT_EQ(events.names,
            (std::vector<std::string>{"loaded", "shown", "failed to show: The ad was already shown",
                                      "impression"}));
  EXPECT_EQ(events.insideCalls, 0);
}

TEST_F(SecondaryFullScreenTest, ANetworkSetToFailShowsShowsNothing) {
  platform::secondary::SecondaryAdsConfig config = Config();
  config.failToShow = true;
  // The SDK has to be restarted before LoadRewarded, which builds its loader on whichever SDK the
  // fixture holds at that time.
  StartSdk(config);
  LoadRewarded();
  Call([&] { rewarded->Show(); });
  EXPECT_EQ(overlay->Current(), nullptr);
  Frames(1);
  ASSERT_EQ(events.names.size(), 2u);
  EXPECT_TRUE(events.names[1].starts_with("failed to show: ")) << events.names[1];
  EXPECT_EQ(events.insideCalls, 0);
}

TEST_F(SecondaryFullScreenTest, ALoadDelayHoldsTheLoadedEventOnTheFrameClock) {
  platform::secondary::SecondaryAdsConfig config = Config();
  config.loadDelaySeconds = 2;
  StartSdk(config);
  const double askedAt = Now();
  LoadRewarded();
  // Only the lower bound is checked, because the trip to the server adds time of its own to the
  // two seconds.
  EXPECT_GE(Now() - askedAt, 2 - 1e-6);
}

TEST_F(SecondaryFullScreenTest, AFailedLoadReportsItsMessage) {
  tools::FaultRule rule;
  rule.path = "/ads/secondary/interstitial.json";
  rule.action = tools::FaultAction::kStatus;
  rule.status = 503;
  // Set before the load is asked for, so that the first request already meets the 503.
  SetRule(rule);
  auto loader = MakeInterstitialLoader();
  loader->LoadAd({kInterstitialUnit});
  ASSERT_TRUE(PumpUntil([&] { return !events.names.empty(); }));
  ASSERT_EQ(events.names.size(), 1u);
  EXPECT_TRUE(events.names[0].starts_with("failed to load: ")) << events.names[0];
  EXPECT_NE(events.names[0].find("503"), std::string::npos) << events.names[0];
  EXPECT_EQ(interstitial, nullptr);
}

TEST_F(SecondaryFullScreenTest, ALoaderThatGoesWhileItLoadsDeliversNothing) {
  auto loader = MakeInterstitialLoader();
  loader->LoadAd({kInterstitialUnit});
  // Let go before any frame has run, so the request is still unanswered from the loader's point of
  // view.
  loader.reset();
  // The request has to be over, and 30 more frames run, before the empty list means anything;
  // checked sooner, it would be empty merely because no answer had come.
  EXPECT_TRUE(PumpUntil([&] { return ads->InFlightCount() == 0; }));
  Frames(30);
  EXPECT_TRUE(events.names.empty());
}

TEST_F(SecondaryFullScreenTest, AnAdLetGoOnceShownStaysUntilClosedAndDeliversNothingMore) {
  auto loader = MakeInterstitialLoader();
  loader->LoadAd({kInterstitialUnit});
  ASSERT_TRUE(PumpUntilDelivered("loaded"));
  // Added after the listeners of RecordShows. The ad is destroyed and the fixture's reference
  // dropped from inside the ad's own event, so delivery has to survive losing that owner. Destroy
  // comes first because the sender may be gone after the reset.
  interstitial->OnAdShown().AddListener([this](Interstitial& sender, const AdEventArgs&) {
    sender.Destroy();
    interstitial.reset();
  });
  interstitial->Show();
  Frames(2);
  EXPECT_EQ(interstitial, nullptr);
  // Destroying the ad silences its events but does not take its picture off the screen: the player
  // still has to close it, and neither "impression" nor "dismissed" is recorded.
  EXPECT_NE(overlay->Current(), nullptr);
  RunFor(platform::AdOverlay::kInterstitialCloseSeconds);
  TapClose();
  Frames(1);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(events.names, (std::vector<std::string>{"loaded", "shown"}));
}

TEST_F(SecondaryFullScreenTest, ARewardedAdDestroyedOnScreenEarnsNothing) {
  LoadRewarded();
  rewarded->Show();
  // Destroyed before a frame has run, so even the queued "shown" is dropped. The 11 seconds that
  // follow cover the whole countdown, and still no reward comes.
  rewarded->Destroy();
  RunFor(kWatchSeconds + 1);
  TapClose();
  Frames(1);
  EXPECT_EQ(events.names, std::vector<std::string>{"loaded"});
  EXPECT_EQ(overlay->Current(), nullptr);
}

TEST_F(SecondaryFullScreenTest, AnSdkThatGoesWithEventsQueuedDeliversNothing) {
  LoadRewarded();
  rewarded->Show();
  // Unlike an ad's Destroy, the end of the SDK clears the overlay at once, without waiting for a
  // tap. The ad and its loader outlive the SDK here, and calls on them have to stay harmless.
  sdk.reset();
  EXPECT_EQ(overlay->Current(), nullptr);
  RunFor(kWatchSeconds + 1);
  EXPECT_EQ(events.names, std::vector<std::string>{"loaded"});
  // The objects it made do nothing now.
  rewarded->Show();
  rewardedLoader->LoadAd({kRewardedUnit});
  Frames(5);
  EXPECT_EQ(events.names, std::vector<std::string>{"loaded"});
  EXPECT_EQ(overlay->Current(), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
