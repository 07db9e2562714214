// The primary network's interstitial and rewarded ads against the sample
// ad server, on the manual frame clock: load, can show, show and its events
// to closed; the reward at the end of the countdown and never for an ad
// closed early; the shows that fail; and loads that fail.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ads/primary/interstitial_ad.h"
#include "platform/ads/primary/rewarded_ad.h"
#include "tests/platform/ads/primary/primary_ads_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::AdLoadErrorKind;
using platform::primary::AdError;
using platform::primary::AdRequest;
using platform::primary::FullScreenAdBase;
using platform::primary::InterstitialAd;
using platform::primary::Reward;
using platform::primary::RewardedAd;

constexpr const char* kInterstitialUnit = "ca-app-pub-7315962800194467/2222222222";
constexpr const char* kRewardedUnit = "ca-app-pub-7315962800194467/3333333333";

// Each Load helper waits for its callback and attaches the listeners, so a test gets an ad that is
// ready to show, or null with loadError set.
class FullScreenAdsTest : public PrimaryAdsFixture {
 protected:
  // Takes the base class, so interstitial and rewarded ads record the same names and their event
  // lists can be compared alike.
  void Listen(FullScreenAdBase& ad) {
    ad.OnAdFullScreenContentOpened().AddListener([this] { Record("opened"); });
    ad.OnAdImpressionRecorded().AddListener([this] { Record("impression"); });
    ad.OnAdClicked().AddListener([this] { Record("clicked"); });
    ad.OnAdFullScreenContentClosed().AddListener([this] { Record("closed"); });
    ad.OnAdFullScreenContentFailed().AddListener([this](const AdError& error) {
      // Kept before the event is recorded, so the message is there once a test has waited for
      // "failed to show".
      showFailures.push_back(error.message);
      Record("failed to show");
    });
  }

  // The callback writes to a local through a reference, hence the wait for "load done" before
  // returning. Record comes last in the callback, after both results are stored.
  std::shared_ptr<InterstitialAd> LoadInterstitial(const AdRequest& request = {}) {
    std::shared_ptr<InterstitialAd> loaded;
    InterstitialAd::Load(*sdk, kInterstitialUnit, request,
                         [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                           loaded = std::move(ad);
                           loadError = std::move(error);
                           Record("load done");
                         });
    EXPECT_TRUE(PumpUntilRecorded("load done"));
    // A failed load gives a null ad, which has nothing to listen to.
    if (loaded)
      Listen(*loaded);
    return loaded;
  }
  std::shared_ptr<RewardedAd> LoadRewarded() {
    std::shared_ptr<RewardedAd> loaded;
    RewardedAd::Load(*sdk, kRewardedUnit, AdRequest{},
                     [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                       loaded = std::move(ad);
                       loadError = std::move(error);
                       Record("load done");
                     });
    EXPECT_TRUE(PumpUntilRecorded("load done"));
    if (loaded)
      Listen(*loaded);
    return loaded;
  }
  // Returns the callback to hand to Show. It counts each payment and also records it, so a test
  // can check both the number and its place among the other events.
  std::function<void(const Reward&)> CountRewards() {
    return [this](const Reward& reward) {
      EXPECT_GT(reward.amount, 0);
      ++rewards;
      Record("rewarded");
    };
  }
  // This returns void because ASSERT_TRUE needs it to. A failed tap therefore ends only this
  // helper, and the test goes on to its wait for "closed".
  void Close() { ASSERT_TRUE(driver->Tap("AdOverlay/Close").Ok()); }

  std::optional<AdError> loadError;
  std::vector<std::string> showFailures;
  int rewards = 0;
};

TEST_F(FullScreenAdsTest, AnInterstitialLoadsShowsAndCloses) {
  StartSdk();
  auto ad = LoadInterstitial();
  // The message is streamed only if the assertion fails, so loadError may be empty when the ad is
  // there.
  ASSERT_NE(ad, nullptr) << loadError->message;
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show();
  // An ad is good for one show: it stops being showable as soon as Show is called, before it
  // closes.
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_NE(t.runtime->FindObject(platform::AdOverlay::kRootName), nullptr);
  // Runs a tenth of a second past the interstitial's close delay, so that the tap on Close comes
  // after it.
  t.RunFor(platform::AdOverlay::kInterstitialCloseSeconds + 0.1);
  ASSERT_TRUE(driver->Tap("AdOverlay/Creative").Ok());
  ASSERT_TRUE(PumpUntilRecorded("clicked"));
  Close();
  ASSERT_TRUE(PumpUntilRecorded("closed"));
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"load done", "opened", "impression", "clicked", "closed"}));
  // Closing also removes the overlay's object from the scene.
  EXPECT_EQ(t.runtime->FindObject(platform::AdOverlay::kRootName), nullptr);
}

TEST_F(FullScreenAdsTest, TheRewardIsPaidOnceAtTheEndOfTheCountdown) {
  StartSdk();
  auto ad = LoadRewarded();
  ASSERT_NE(ad, nullptr) << loadError->message;
  ASSERT_TRUE(ad->CanShowAd());
  const double shownAt = t.clock.Now();
  ad->Show(CountRewards());
  // The countdown is 15 seconds. At 14.5 nothing is paid, and one more second takes the clock to
  // 15.5, where exactly one reward is due.
  t.RunFor(14.5);
  EXPECT_EQ(rewards, 0);
  t.RunFor(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_GE(t.clock.Now() - shownAt, 15 - 1e-6);
  // Three more seconds and then the close, both of which could bring a second payment if the
  // reward were not paid just once.
  t.RunFor(3);
  Close();
  ASSERT_TRUE(PumpUntilRecorded("closed"));
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"load done", "opened", "impression", "rewarded", "closed"}));
}

TEST_F(FullScreenAdsTest, ARewardedAdClosedEarlyPaysNothing) {
  StartSdk();
  auto ad = LoadRewarded();
  ASSERT_NE(ad, nullptr) << loadError->message;
  ad->Show(CountRewards());
  t.RunFor(2);
  Close();
  ASSERT_TRUE(PumpUntilRecorded("closed"));
  // Closed at 2 seconds, then run for 20 more, well past the 15 second mark, to show that no
  // countdown carries on behind the closed ad.
  t.RunFor(20);
  EXPECT_EQ(rewards, 0);
}

// Each case sets one flag: the network refuses the show, the ad is destroyed before it, or the
// same ad is shown twice.
struct ShowFailureCase {
  const char* name;
  bool failToShow;
  bool destroyFirst;
  bool showTwice;
};

void PrintTo(const ShowFailureCase& c, std::ostream* out) {
  *out << c.name;
}

class ShowFailureTest : public FullScreenAdsTest,
                        public ::testing::WithParamInterface<ShowFailureCase> {};

TEST_P(ShowFailureTest, TheShowFailsWithAReasonAndPaysNothing) {
  const ShowFailureCase& c = GetParam();
  platform::primary::MobileAdsConfig config = Config();
  config.failToShow = c.failToShow;
  StartSdk(config);
  auto ad = LoadRewarded();
  ASSERT_NE(ad, nullptr) << loadError->message;
  // The listeners are already attached by LoadRewarded, and a Show after Destroy still has to
  // report its failure through them.
  if (c.destroyFirst)
    ad->Destroy();
  ad->Show(CountRewards());
  // The second Show comes while the first is still on the screen, so only the second fails.
  if (c.showTwice)
    ad->Show(CountRewards());
  ASSERT_TRUE(PumpUntilRecorded("failed to show"));
  EXPECT_FALSE(ad->CanShowAd());
  ASSERT_EQ(showFailures.size(), 1u);
  EXPECT_FALSE(showFailures[0].empty());
  // Long enough for a 15 second countdown to finish, if one is running.
  t.RunFor(20);
  // In the "second show" case the first show is untouched by the failure and pays its reward. In
  // the other two cases no ad was up, so nothing is paid.
  EXPECT_EQ(rewards, c.showTwice ? 1 : 0);
  EXPECT_EQ(showFailures.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shows, ShowFailureTest,
                         ::testing::Values(ShowFailureCase{"network fails it", true, false, false},
                                           ShowFailureCase{"after destroy", false, true, false},
                                           ShowFailureCase{"second show", false, false, true}),
                         [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(FullScreenAdsTest, AFailedLoadGivesNoAdAndTheError) {
  // The HTTP exchange succeeds here; the failure is in the body alone.
  SetRule(kPrimaryAnswers, tools::FaultAction::kStatus, 200, R"({"status":"no_fill"})");
  StartSdk();
  // LoadInterstitial has waited for the callback, so loadError can be read straight after it.
  EXPECT_EQ(LoadInterstitial(), nullptr);
  ASSERT_TRUE(loadError.has_value());
  EXPECT_EQ(loadError->loadKind, AdLoadErrorKind::kNoFill);
}

TEST_F(FullScreenAdsTest, TheRequestsExtrasGoToTheAdServer) {
  StartSdk();
  AdRequest request;
  request.AddExtra("npa", "1");
  ASSERT_NE(LoadInterstitial(request), nullptr);
  auto log = server->Server().Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].path, "/ads/primary/interstitial.json");
  // Both the file name in the path and the kind in the query follow the ad's format; the extra
  // comes last, as it does for a banner.
  EXPECT_EQ(log[0].query, "unit=ca-app-pub-7315962800194467%2F2222222222&kind=interstitial&npa=1");
}

}  // namespace
}  // namespace wardlux::testing
