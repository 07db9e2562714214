// The primary network's banner against the sample ad server: the adaptive
// size, loaded and shown in the slot, the ways a load fails, the request's
// extras in the server's log, the load delay, and a banner destroyed while
// it loads.

#include "platform/ads/primary/banner_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/platform/ads/primary/primary_ads_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::AdLoadErrorKind;
using platform::primary::AdError;
using platform::primary::AdPosition;
using platform::primary::AdRequest;
using platform::primary::AdSize;
using platform::primary::BannerView;

// The slash in this unit id is percent-encoded when the request is built, so the log checks below
// expect %2F in its place.
constexpr const char* kUnit = "ca-app-pub-7315962800194467/1111111111";

// Tests start the SDK first and make the banner second, because the config is fixed when the SDK
// is constructed and MakeBanner dereferences sdk.
class BannerViewTest : public PrimaryAdsFixture {
 protected:
  // Asks for the full-width adaptive size and wires each of the banner's events to Record under a
  // short name. The listeners capture this, so the banner has to go before the fixture does; a
  // local in the test body does.
  std::unique_ptr<BannerView> MakeBanner() {
    AdSize size = sdk->CurrentOrientationAnchoredAdaptiveBannerAdSize(AdSize::kFullWidth);
    auto banner = std::make_unique<BannerView>(*sdk, kUnit, size, AdPosition::kBottom);
    banner->OnBannerAdLoaded().AddListener([this] { Record("loaded"); });
    banner->OnBannerAdLoadFailed().AddListener([this](const AdError& error) {
      // Stored before the event is recorded, so a test that has waited for "failed" can read the
      // error.
      failure = error;
      Record("failed");
    });
    banner->OnAdImpressionRecorded().AddListener([this] { Record("impression"); });
    banner->OnAdClicked().AddListener([this] { Record("clicked"); });
    return banner;
  }

  // Empty until a load fails, which lets a test assert that none did.
  std::optional<AdError> failure;
};

// A full-width request divides the screen's 360 pixels by the density: 360 / 1 gives 360 dp and
// 360 / 2 gives 180 dp. An explicit width such as 100 is used as given. The height is 56 at the
// widest and 50 at both narrower widths. Each density needs its own StartSdk.
TEST_F(BannerViewTest, TheAnchoredAdaptiveSizeTakesTheScreenWidthInDp) {
  platform::primary::MobileAdsConfig config = Config();
  config.pixelsPerDp = 1;
  EXPECT_EQ(StartSdk(config).CurrentOrientationAnchoredAdaptiveBannerAdSize(AdSize::kFullWidth),
            (AdSize{360, 56}));
  config.pixelsPerDp = 2;
  EXPECT_EQ(StartSdk(config).CurrentOrientationAnchoredAdaptiveBannerAdSize(AdSize::kFullWidth),
            (AdSize{180, 50}));
  EXPECT_EQ(StartSdk(config).CurrentOrientationAnchoredAdaptiveBannerAdSize(100),
            (AdSize{100, 50}));
}

TEST_F(BannerViewTest, ALoadedBannerIsShownInTheSlotAndReportsLoaded) {
  StartSdk();
  auto banner = MakeBanner();
  banner->LoadAd(AdRequest{});
  // LoadAd only starts the work: no event may be raised from inside the call.
  EXPECT_TRUE(Events().empty());
  ASSERT_TRUE(PumpUntilRecorded("loaded"));
  EXPECT_TRUE(sdk->Slot().IsShown());
  EXPECT_NE(t.runtime->FindObject(platform::BannerSlot::kRootName), nullptr);
  EXPECT_EQ(sdk->Slot().ShownSize().x, 320);
  EXPECT_EQ(sdk->Slot().ShownSize().y, 50);
  // The impression is an event of its own, so it gets its own wait after "loaded".
  ASSERT_TRUE(PumpUntilRecorded("impression"));
  EXPECT_FALSE(failure.has_value());
  // The tap goes to the creative under the slot's root and must open exactly one URL, the one for
  // the ad that was served.
  ASSERT_TRUE(driver->Tap(std::string(platform::BannerSlot::kRootName) + "/Creative").Ok());
  ASSERT_TRUE(PumpUntilRecorded("clicked"));
  EXPECT_EQ(urls.Opened(),
            (std::vector<std::string>{"https://content.wardlux.com/ads/click/sky_kart"}));

  // Hide takes the banner out of view but keeps it, so Show brings it back without another load.
  // Destroy empties the slot, which is why the last check asks HasBanner and not IsShown.
  banner->Hide();
  EXPECT_FALSE(sdk->Slot().IsShown());
  banner->Show();
  EXPECT_TRUE(sdk->Slot().IsShown());
  banner->Destroy();
  EXPECT_FALSE(sdk->Slot().HasBanner());
}

TEST_F(BannerViewTest, TheRequestsExtrasGoToTheAdServer) {
  StartSdk();
  auto banner = MakeBanner();
  AdRequest request;
  request.AddExtra("npa", "1");
  banner->LoadAd(request);
  ASSERT_TRUE(PumpUntilRecorded("loaded"));
  auto log = server->Server().Log();
  ASSERT_FALSE(log.empty());
  // The first log entry is the request for the ad; the creative is fetched after its answer. The
  // extra comes after the unit and the kind in the query.
  EXPECT_EQ(log[0].path, "/ads/primary/banner.json");
  EXPECT_EQ(log[0].query, "unit=ca-app-pub-7315962800194467%2F1111111111&kind=banner&npa=1");
}

TEST_F(BannerViewTest, AUserWhoRefusedConsentGetsNonPersonalisedAdsWhateverTheRequestSays) {
  platform::primary::MobileAdsConfig config = Config();
  // The refusal is supplied as a callback in the config, apart from the request.
  config.personalisedAdsRefused = [] { return true; };
  StartSdk(config);
  auto banner = MakeBanner();
  AdRequest request;
  request.AddExtra("npa", "0");
  banner->LoadAd(request);
  ASSERT_TRUE(PumpUntilRecorded("loaded"));
  auto log = server->Server().Log();
  ASSERT_FALSE(log.empty());
  // The request asked for npa=0, yet the query carries npa=1 and holds the key once: the refusal
  // replaces the extra instead of being added beside it.
  EXPECT_EQ(log[0].query, "unit=ca-app-pub-7315962800194467%2F1111111111&kind=banner&npa=1");
}

// One answer from the server and the error kind it must lead to. A 200 can still be a failure,
// when the body says there is no fill.
struct FailureCase {
  const char* name;
  int status;
  const char* body;
  AdLoadErrorKind kind;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class BannerFailureTest : public BannerViewTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BannerFailureTest, AFailedLoadReportsTheErrorAndLeavesTheSlotEmpty) {
  const FailureCase& c = GetParam();
  // The rule has to be in place before LoadAd, as it changes the server's answer to that request.
  SetRule(kPrimaryAnswers, tools::FaultAction::kStatus, c.status, c.body);
  StartSdk();
  auto banner = MakeBanner();
  banner->LoadAd(AdRequest{});
  ASSERT_TRUE(PumpUntilRecorded("failed"));
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->loadKind, c.kind);
  EXPECT_FALSE(failure->message.empty());
  EXPECT_FALSE(sdk->Slot().HasBanner());
  // The whole list is compared, so a stray "loaded" or "impression" beside the failure, or a
  // second failure, would be caught.
  EXPECT_EQ(Events(), (std::vector<std::string>{"failed"}));
}

// The names contain spaces, which GoogleTest does not accept in a test name, so they go through
// TestCaseName.
INSTANTIATE_TEST_SUITE_P(Answers, BannerFailureTest,
                         ::testing::Values(FailureCase{"no fill", 200, R"({"status":"no_fill"})",
                                                       AdLoadErrorKind::kNoFill},
                                           FailureCase{"server error", 500, "",
                                                       AdLoadErrorKind::kHttpStatus}),
                         [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(BannerViewTest, NeverFillFailsEveryLoadWithoutAskingTheServer) {
  platform::primary::MobileAdsConfig config = Config();
  config.neverFill = true;
  StartSdk(config);
  auto banner = MakeBanner();
  banner->LoadAd(AdRequest{});
  ASSERT_TRUE(PumpUntilRecorded("failed"));
  EXPECT_EQ(failure->loadKind, AdLoadErrorKind::kNoFill);
  // An empty log shows that the no-fill came from the setting and not from an answer of the
  // server.
  EXPECT_TRUE(server->Server().Log().empty());
}

TEST_F(BannerViewTest, TheLoadDelayHoldsTheRequestBackOnTheFrameClock) {
  platform::primary::MobileAdsConfig config = Config();
  config.loadDelaySeconds = 2;
  StartSdk(config);
  auto banner = MakeBanner();
  // Read before LoadAd, so the measured wait covers the entire delay.
  const double askedAt = t.clock.Now();
  banner->LoadAd(AdRequest{});
  // At 1.9 of the 2 seconds the request must not have left yet. The final check allows a millionth
  // of a second for rounding in the summed frame steps.
  t.RunFor(1.9);
  EXPECT_TRUE(server->Server().Log().empty());
  ASSERT_TRUE(PumpUntilRecorded("loaded"));
  EXPECT_GE(t.clock.Now() - askedAt, 2 - 1e-6);
}

TEST_F(BannerViewTest, ABannerDestroyedWhileItLoadsReportsNothing) {
  StartSdk();
  auto banner = MakeBanner();
  banner->LoadAd(AdRequest{});
  // One frame lets the load get under way, so that Destroy interrupts it.
  t.Frames(1);
  banner->Destroy();
  // Long enough for the sample server's answer and creative.
  PumpUntil([] { return false; }, [this] { t.Frames(1); }, 300);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(sdk->Slot().HasBanner());
  // With nothing left in flight, the silence above cannot be put down to an answer that is still
  // on its way.
  EXPECT_EQ(client->InFlightCount(), 0);
}

}  // namespace
}  // namespace wardlux::testing
