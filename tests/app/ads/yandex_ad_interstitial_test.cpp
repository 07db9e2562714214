// The secondary network's interstitial through YandexAd: a new loader for
// every request, shown only once one has loaded, released the moment it is
// shown, and asked for again 5 s after it was shown, dismissed or failed to
// show and 10 s after a failed load, each event on its own.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "tests/app/ads/yandex_ad_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::secondary::AdEventArgs;
using platform::secondary::AdFailureEventArgs;
using platform::secondary::Interstitial;
using platform::secondary::InterstitialAdLoader;

// Follows one interstitial through YandexAd: request, load, show, release and the next request.
// Two things decide whether a show does anything, the held ad and a requested flag that a load
// sets and a new request leaves set. The tests take the time of an event from the ad's own
// listeners or from the frame clock, and ExpectRequestAfter then checks that the next request
// starts neither early nor late. The last suite calls the event handlers directly to control their
// spacing.
class YandexAdInterstitialTest : public YandexAdFixture {
 protected:
  // The assertions end only this helper, not the test that calls it. Waiting for the pointer also
  // ensures that the flag has been set by the load.
  void LoadInterstitial() {
    yandex->RequestYandexInterstitial();
    ASSERT_TRUE(PumpUntil([&] { return yandex->interstitial != nullptr; }));
    ASSERT_TRUE(yandex->GetRequestedInterstitial());
  }
};

TEST_F(YandexAdInterstitialTest, ShowingBeforeAnyLoadDoesNothingAndAsksForNothing) {
  yandex->ShowYandexInterstitial();
  // A few frames, so that a request wrongly set off by the show would have time to start.
  Frames(5);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(ads->InFlightCount(), 0);
  EXPECT_EQ(Requests(kInterstitialPath), 0);
  EXPECT_FALSE(yandex->GetRequestedInterstitial());
}

TEST_F(YandexAdInterstitialTest, ShowingWhileAReplacementLoadsDoesNothing) {
  LoadInterstitial();
  // Drops the held ad at once, before the new one has loaded. The flag stays true, so the missing
  // ad is all that stops the show below.
  yandex->RequestYandexInterstitial();
  EXPECT_EQ(yandex->interstitial, nullptr);
  EXPECT_TRUE(yandex->GetRequestedInterstitial()) << "never cleared";
  yandex->ShowYandexInterstitial();
  EXPECT_EQ(overlay->Current(), nullptr);
  ASSERT_TRUE(PumpUntil([&] { return yandex->interstitial != nullptr; }));
  yandex->ShowYandexInterstitial();
  EXPECT_NE(overlay->Current(), nullptr);
}

TEST_F(YandexAdInterstitialTest, AHeldInterstitialIsShownOnlyWhileTheFlagIsSet) {
  LoadInterstitial();
  // The reverse of the case above: the ad is still held, and only the flag stops it. Setting the
  // flag again is enough to show the same ad, with no new load.
  yandex->SetRequestedInterstitial(false);
  EXPECT_FALSE(yandex->GetRequestedInterstitial());
  yandex->ShowYandexInterstitial();
  EXPECT_EQ(overlay->Current(), nullptr);
  yandex->SetRequestedInterstitial(true);
  yandex->ShowYandexInterstitial();
  EXPECT_NE(overlay->Current(), nullptr);
  // The rewarded flag is only written and read back here; no rewarded ad is involved.
  yandex->SetRequestedRewarded(true);
  EXPECT_TRUE(yandex->GetRequestedRewarded());
  yandex->SetRequestedRewarded(false);
  EXPECT_FALSE(yandex->GetRequestedRewarded());
}

TEST_F(YandexAdInterstitialTest, EveryRequestHasANewLoader) {
  yandex->RequestYandexInterstitial();
  // A weak pointer, so that the test does not keep the first loader alive itself.
  std::weak_ptr<InterstitialAdLoader> first = yandex->interstitialAdLoader;
  yandex->RequestYandexInterstitial();
  EXPECT_TRUE(first.expired());
  EXPECT_NE(yandex->interstitialAdLoader, nullptr);
}

TEST_F(YandexAdInterstitialTest, AShownInterstitialIsReleasedAndAskedForAgainFiveSecondsOn) {
  LoadInterstitial();
  // Below any time on the frame clock, so a value of 0 or more means that the event has been
  // raised.
  double shownAt = -1;
  // The listener goes on the ad before it is shown, because YandexAd gives up its pointer during
  // the show.
  yandex->interstitial->OnAdShown().AddListener(
      [&](Interstitial&, const AdEventArgs&) { shownAt = Now(); });
  yandex->ShowYandexInterstitial();
  ASSERT_TRUE(PumpUntil([&] { return shownAt >= 0; }));
  EXPECT_EQ(yandex->interstitial, nullptr) << "released the moment it is shown";
  EXPECT_NE(overlay->Current(), nullptr) << "still on screen";
  // The 5 s count from the showing, not the closing: nobody has closed the ad, yet the next
  // request goes out.
  ExpectRequestAfter(shownAt, 5.0, kInterstitialPath);
  EXPECT_EQ(Requests(kInterstitialPath), 2);
}

TEST_F(YandexAdInterstitialTest, AnInterstitialThatFailsToShowIsAskedForAgainFiveSecondsOn) {
  platform::secondary::SecondaryAdsConfig config = Config();
  config.failToShow = true;
  // Has to come before the load, so that the interstitial belongs to the SDK that refuses to show
  // it.
  RestartSdk(config);
  LoadInterstitial();
  double failedAt = -1;
  yandex->interstitial->OnAdFailedToShow().AddListener(
      [&](Interstitial&, const AdFailureEventArgs&) { failedAt = Now(); });
  yandex->ShowYandexInterstitial();
  ASSERT_TRUE(PumpUntil([&] { return failedAt >= 0; }));
  EXPECT_EQ(yandex->interstitial, nullptr);
  // The wait is the 5 s of a failed show, not the 10 s of a failed load.
  ExpectRequestAfter(failedAt, 5.0, kInterstitialPath);
}

TEST_F(YandexAdInterstitialTest, AFailedLoadIsAskedForAgainTenSecondsOn) {
  FailRequests(kInterstitialPath);
  yandex->RequestYandexInterstitial();
  // A failed load is reported in the frame it ends or the next.
  ASSERT_TRUE(Settle());
  double failedAt = Now();
  // Each pass starts from the end of the previous failure, so the second also proves that a failed
  // retry schedules another one.
  for (int attempt = 0; attempt < 2; ++attempt)
    failedAt = ExpectRequestAfter(failedAt, 10.0, kInterstitialPath);
  EXPECT_EQ(yandex->interstitial, nullptr);
  // The flag is set by a successful load only, so failures leave it false.
  EXPECT_FALSE(yandex->GetRequestedInterstitial());
}

struct EventCase {
  std::string name;
  // A plain function pointer is enough, since the lambdas in the table capture nothing.
  void (*raise)(app::YandexAd& ad, Interstitial& sender);
};

void PrintTo(const EventCase& c, std::ostream* out) {
  *out << c.name;
}

// Derives from the interstitial suite, not the bare fixture, to have LoadInterstitial.
class YandexAdInterstitialEventTest : public YandexAdInterstitialTest,
                                      public ::testing::WithParamInterface<EventCase> {};

// Shown, then a second event of the same interstitial 3 s later: each
// schedules its own request, and the later one destroys what the earlier
// one loaded and loads again.
TEST_P(YandexAdInterstitialEventTest, EachEventOfOneInterstitialSchedulesItsOwnRequest) {
  LoadInterstitial();
  // Keeps the ad alive after YandexAd releases it in the first handler, because the second handler
  // still takes it by reference as the sender.
  std::shared_ptr<Interstitial> ad = yandex->interstitial;
  const double firstAt = Now();
  yandex->HandleInterstitialShown(*ad, AdEventArgs{});
  EXPECT_EQ(yandex->interstitial, nullptr);
  RunFor(3.0);
  const double secondAt = Now();
  GetParam().raise(*yandex, *ad);
  // With the first event at 0 s and the second at 3 s, requests are due at 5 s and 8 s. Had the
  // second event replaced the first one's timer, nothing would start at 5 s.
  ExpectRequestAfter(firstAt, 5.0, kInterstitialPath);
  ASSERT_TRUE(PumpUntil([&] { return yandex->interstitial != nullptr; }));
  // The ad loaded by the request at 5 s, held weakly so that its destruction at 8 s can be seen.
  std::weak_ptr<Interstitial> earlier = yandex->interstitial;
  ExpectRequestAfter(secondAt, 5.0, kInterstitialPath);
  EXPECT_TRUE(earlier.expired()) << "destroyed by the later request";
  EXPECT_TRUE(PumpUntil([&] { return yandex->interstitial != nullptr; }));
  // The load at the start of the test and one request for each of the two events.
  EXPECT_EQ(Requests(kInterstitialPath), 3);
}

// The second event may be of another kind or the same one again: ShownAgain shows that a repeated
// event is not ignored as a duplicate.
INSTANTIATE_TEST_SUITE_P(SecondEvents, YandexAdInterstitialEventTest,
                         ::testing::Values(EventCase{"Dismissed",
                                                     [](app::YandexAd& ad, Interstitial& sender) {
                                                       ad.HandleInterstitialDismissed(
                                                           sender, AdEventArgs{});
                                                     }},
                                           EventCase{"FailedToShow",
                                                     [](app::YandexAd& ad, Interstitial& sender) {
                                                       ad.HandleInterstitialFailedToShow(
                                                           sender, AdFailureEventArgs{"refused"});
                                                     }},
                                           EventCase{"ShownAgain",
                                                     [](app::YandexAd& ad, Interstitial& sender) {
                                                       ad.HandleInterstitialShown(sender,
                                                                                  AdEventArgs{});
                                                     }}),
                         [](const auto& info) { return TestCaseName(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
