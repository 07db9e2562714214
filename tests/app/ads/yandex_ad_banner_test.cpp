// The secondary network's banner through YandexAd: sized from the safe
// area, shown once loaded, asked for again every 4 s while it fails, and
// replaced on a return from its click-through; and the shared instance.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "tests/app/ads/yandex_ad_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::secondary::Banner;

// Drives YandexAd's banner against the test ad server and watches the slot, the request count and
// the banner pointer. A request creates the banner at once, while the slot shows it only after the
// load, so the tests pump frames until it appears. Weak pointers to an earlier banner show whether
// it was really destroyed, without keeping it alive themselves. Failures are scripted before the
// request, and retries are timed on the frame clock.
class YandexAdBannerTest : public YandexAdFixture {};

TEST_F(YandexAdBannerTest, ALoadedBannerIsShownAtTheBottomCentre) {
  yandex->RequestYandexBanner();
  EXPECT_FALSE(slot->IsShown()) << "shown only once loaded";
  ASSERT_TRUE(PumpUntil([&] { return slot->IsShown(); }));
  EXPECT_EQ(Requests(kBannerPath), 1);
  // The 320 x 100 creative fits the 360 x 100 room whole.
  EXPECT_EQ(slot->ShownSize(), (engine::Vector2{320, 100}));
  EXPECT_EQ(slot->ShownBottom(), kSafeBottom);
}

// A safe-area width and the size the creative must then have on screen.
struct WidthCase {
  std::string name;
  float safeWidth;
  // The creative, 320 x 100, fitted into the banner's room.
  engine::Vector2 shown;
};

void PrintTo(const WidthCase& c, std::ostream* out) {
  *out << c.name;
}

class YandexAdBannerWidthTest : public YandexAdFixture,
                                public ::testing::WithParamInterface<WidthCase> {};

TEST_P(YandexAdBannerWidthTest, TheSafeAreaWidthLosesItsFractionBeforeTheConversion) {
  // Set before the request, because the banner takes its size from the safe area when it is asked
  // for.
  env->profile.safeArea.width = GetParam().safeWidth;
  yandex->RequestYandexBanner();
  ASSERT_TRUE(PumpUntil([&] { return slot->IsShown(); }));
  EXPECT_EQ(slot->ShownSize(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Widths, YandexAdBannerWidthTest,
                         ::testing::Values(WidthCase{"Whole", 288, {288, 90}},
                                           WidthCase{"FractionBelowHalf", 288.2f, {288, 90}},
                                           WidthCase{"FractionAboveHalf", 288.9f, {288, 90}},
                                           WidthCase{"WiderThanTheCreative", 360.7f, {320, 100}}),
                         [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(YandexAdBannerTest, ABannerThatKeepsFailingIsAskedForEveryFourSecondsAnew) {
  FailRequests(kBannerPath);
  yandex->RequestYandexBanner();
  // A failed load is reported in the frame it ends or the next.
  ASSERT_TRUE(Settle());
  double failedAt = Now();
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::weak_ptr<Banner> earlier = yandex->banner;
    ASSERT_FALSE(earlier.expired());
    // Each wait is measured from the end of the previous attempt, so the 4 s run from failure to
    // request and not from request to request.
    failedAt = ExpectRequestAfter(failedAt, 4.0, kBannerPath);
    EXPECT_TRUE(earlier.expired()) << "the earlier banner is destroyed first";
    EXPECT_NE(yandex->banner, nullptr);
  }
  // The first request and three retries.
  EXPECT_EQ(Requests(kBannerPath), 4);
  EXPECT_FALSE(slot->IsShown());
}

TEST_F(YandexAdBannerTest, ABannerDestroyedStillHasItsScheduledRetry) {
  // Only the first answer fails, so the retry can load.
  FailRequests(kBannerPath, 1);
  yandex->RequestYandexBanner();
  ASSERT_TRUE(PumpUntil([&] { return Requests(kBannerPath) == 1 && ads->InFlightCount() == 0; }));
  // Lets the failure be reported, and so the retry be scheduled, before the banner is destroyed.
  Frames(2);
  yandex->DestroyYandexBannerAd();
  EXPECT_EQ(yandex->banner, nullptr);
  // Destroying the banner does not cancel the retry: a second request goes out and its banner is
  // shown.
  RunFor(4.0);
  ASSERT_TRUE(PumpUntil([&] { return slot->IsShown(); }));
  EXPECT_EQ(Requests(kBannerPath), 2);
}

TEST_F(YandexAdBannerTest, DestroyingTheBannerTakesItOffTheScreen) {
  yandex->RequestYandexBanner();
  ASSERT_TRUE(PumpUntil([&] { return slot->IsShown(); }));
  yandex->DestroyYandexBannerAd();
  EXPECT_EQ(yandex->banner, nullptr);
  EXPECT_FALSE(slot->IsShown());
  // A second call finds no banner and has to be harmless.
  yandex->DestroyYandexBannerAd();
  EXPECT_EQ(yandex->banner, nullptr);
}

TEST_F(YandexAdBannerTest, AReturnFromTheClickThroughReplacesTheBanner) {
  yandex->RequestYandexBanner();
  ASSERT_TRUE(PumpUntil([&] { return slot->IsShown(); }));
  std::weak_ptr<Banner> first = yandex->banner;
  Frames(1);
  ASSERT_TRUE(env->driver->Tap("AdBanner/Creative").Ok());
  // Expiry proves that the old banner was destroyed. The slot alone could not tell, since it was
  // already showing one.
  ASSERT_TRUE(PumpUntil([&] { return first.expired(); }));
  EXPECT_NE(yandex->banner, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return slot->IsShown(); }));
  EXPECT_EQ(Requests(kBannerPath), 2);
  EXPECT_EQ(urls.Opened().size(), 1u);
}

TEST_F(YandexAdBannerTest, TheLastComponentCreatedIsTheSharedInstance) {
  // The fixture's own component is the first one created, so it is the instance until another is
  // added.
  EXPECT_EQ(app::YandexAd::instance.Get(), yandex);
  app::YandexAd& second = AddYandexAd("SecondYandexAd");
  EXPECT_EQ(app::YandexAd::instance.Get(), &second);
  app::YandexAd& third = AddYandexAd("ThirdYandexAd");
  EXPECT_EQ(app::YandexAd::instance.Get(), &third);
}

}  // namespace
}  // namespace wardlux::testing
