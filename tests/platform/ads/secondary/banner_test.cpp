// The secondary network's banner against the sample ad server: loaded, then
// shown in the slot; the loads that fail; a tap's events; and a banner
// destroyed while it loads.

#include "platform/ads/secondary/banner.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/secondary_ads_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::secondary::AdEventArgs;
using platform::secondary::AdFailedToLoadEventArgs;
using platform::secondary::AdPosition;
using platform::secondary::Banner;
using platform::secondary::BannerAdSize;

class SecondaryBannerTest : public SecondaryAdsFixture {
 protected:
  // The width is the safe area's, converted from pixels to dp, and maxHeightDp bounds the height.
  // Record returns a callable here, hence the second pair of parentheses in each listener.
  std::unique_ptr<Banner> MakeBanner(int maxHeightDp = 100) {
    const int width = sdk->ConvertPixelsToDp(static_cast<int>(env->profile.safeArea.width));
    auto banner = std::make_unique<Banner>(*sdk, "demo-banner-yandex",
                                           BannerAdSize::InlineSize(width, maxHeightDp),
                                           AdPosition::kBottomCenter);
    banner->OnAdLoaded().AddListener([this](Banner&, const AdEventArgs&) { Record("loaded")(); });
    banner->OnAdFailedToLoad().AddListener([this](Banner&, const AdFailedToLoadEventArgs& args) {
      Record("failed to load: " + args.message)();
    });
    banner->OnImpression().AddListener(
        [this](Banner&, const AdEventArgs&) { Record("impression")(); });
    banner->OnAdClicked().AddListener([this](Banner&, const AdEventArgs&) { Record("clicked")(); });
    banner->OnLeftApplication().AddListener(
        [this](Banner&, const AdEventArgs&) { Record("left application")(); });
    banner->OnReturnedToApplication().AddListener(
        [this](Banner&, const AdEventArgs&) { Record("returned to application")(); });
    return banner;
  }

  // Waits for the first event of whatever kind, so it serves loads that succeed and loads that
  // fail. It needs an empty event list: with an event already recorded it would not wait at all.
  void LoadAndWait(Banner& banner) {
    Call([&] { banner.LoadAd({}); });
    ASSERT_TRUE(PumpUntil([&] { return !events.names.empty(); }));
  }
};

TEST_F(SecondaryBannerTest, ALoadedBannerIsShownInTheSlotOnlyOnceShowIsCalled) {
  auto banner = MakeBanner();
  LoadAndWait(*banner);
  ASSERT_EQ(events.names, std::vector<std::string>{"loaded"});
  // No event may be delivered from inside a call that the test makes; LoadAd and Show both go
  // through Call so that this can be checked.
  EXPECT_EQ(events.insideCalls, 0);
  // Loading alone puts nothing in the slot.
  EXPECT_FALSE(slot->HasBanner());
  Call([&] { banner->Show(); });
  EXPECT_TRUE(slot->IsShown());
  // 320 x 100 fits the 360 x 100 room whole; the screen has one pixel per
  // density-independent pixel.
  EXPECT_EQ(slot->ShownSize(), (engine::Vector2{320, 100}));
  engine::SceneObject* creative = Runtime().FindObject("AdBanner/Creative");
  ASSERT_NE(creative, nullptr);
  EXPECT_TRUE(creative->ActiveInHierarchy());
  // At the bottom centre, just above the safe area's bottom inset.
  EXPECT_FLOAT_EQ(slot->ShownBottom(), kSafeBottom);
  // The bottom inset grows by the banner's 100 pixels on top of the safe area's own, which lets
  // the rest of the screen make room.
  EXPECT_FLOAT_EQ(insets.Bottom(), kSafeBottom + 100);
  // The impression is delivered in the frame after Show, not by Show itself.
  Frames(1);
  EXPECT_EQ(events.names, (std::vector<std::string>{"loaded", "impression"}));
  EXPECT_EQ(events.insideCalls, 0);
}

TEST_F(SecondaryBannerTest, AShowAfterAnotherLoadShowsWhatThatLoadBrought) {
  auto banner = MakeBanner();
  LoadAndWait(*banner);
  banner->Show();
  banner->LoadAd({});
  // LoadAndWait would return at once here because events are already recorded, so the second
  // "loaded" is counted instead.
  ASSERT_TRUE(PumpUntil([&] { return events.Count("loaded") == 2; }));
  banner->Show();
  Frames(1);
  // Each banner put in the slot earns one impression, so a second one shows that Show placed the
  // new load's banner and did not keep the old one.
  EXPECT_EQ(events.Count("impression"), 2) << "a new banner in the slot";
  EXPECT_TRUE(slot->IsShown());
}

TEST_F(SecondaryBannerTest, TheCreativeIsFittedIntoTheInlineSize) {
  auto banner = MakeBanner(50);
  LoadAndWait(*banner);
  banner->Show();
  // The creative is 320 x 100 and the height limit is 50, so it is scaled by 50 / 100 = 0.5 on
  // both sides, giving 160 x 50.
  EXPECT_EQ(slot->ShownSize(), (engine::Vector2{160, 50}));
}

TEST_F(SecondaryBannerTest, ShowBeforeTheBannerHasLoadedShowsNothing) {
  auto banner = MakeBanner();
  banner->Show();
  banner->LoadAd({});
  // No frame runs after LoadAd, so this Show comes while the load is still outstanding, and it
  // must do nothing just as the one before the load did.
  banner->Show();
  EXPECT_FALSE(slot->HasBanner());
}

TEST_F(SecondaryBannerTest, ATapOnTheBannerIsClickedLeftAndThenReturned) {
  auto banner = MakeBanner();
  LoadAndWait(*banner);
  banner->Show();
  // Lets the impression be delivered before the tap, which fixes the order of the events compared
  // below.
  Frames(1);
  ASSERT_TRUE(env->driver->Tap("AdBanner/Creative").Ok());
  EXPECT_EQ(urls.Opened().size(), 1u);
  // The return to the application is reported by later frames and not by the tap itself.
  Frames(3);
  EXPECT_EQ(events.names,
            (std::vector<std::string>{"loaded", "impression", "clicked", "left application",
                                      "returned to application"}));
}

// One faulty answer and a piece of text that the failure's message has to contain.
struct FailureCase {
  const char* what;
  int status;
  const char* body;
  // A part of the failed-to-load message.
  const char* says;
};

// Lets GoogleTest print a failing case by its label.
void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.what;
}

class SecondaryBannerFailureTest : public SecondaryBannerTest,
                                   public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SecondaryBannerFailureTest, ReportsFailedToLoadWithAMessageAndShowsNothing) {
  const FailureCase& c = GetParam();
  tools::FaultRule rule;
  // Only the banner's answer is replaced; the rule must be set before the load asks for it.
  rule.path = "/ads/secondary/banner.json";
  rule.action = tools::FaultAction::kStatus;
  rule.status = c.status;
  rule.body = c.body;
  rule.contentType = "application/json";
  SetRule(rule);
  auto banner = MakeBanner();
  LoadAndWait(*banner);
  ASSERT_EQ(events.names.size(), 1u);
  // The prefix is added by MakeBanner's listener, and the rest is the SDK's own message.
  EXPECT_TRUE(events.names[0].starts_with("failed to load: ")) << events.names[0];
  EXPECT_NE(events.names[0].find(c.says), std::string::npos) << events.names[0];
  EXPECT_EQ(events.insideCalls, 0);
  // A failed load leaves nothing to show, so a later Show must not fill the slot.
  banner->Show();
  EXPECT_FALSE(slot->HasBanner());
}

INSTANTIATE_TEST_SUITE_P(Faults, SecondaryBannerFailureTest,
                         ::testing::Values(FailureCase{"no fill", 200, R"({"status":"no_fill"})",
                                                       "no fill"},
                                           FailureCase{"server error", 500, "", "500"}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                           return TestCaseName(info.param.what);
                         });

TEST_F(SecondaryBannerTest, ANetworkSetToNeverFillFailsWithoutAskingTheServer) {
  platform::secondary::SecondaryAdsConfig config = Config();
  config.neverFill = true;
  // Replaces the running SDK, so it comes before MakeBanner, which ties the banner to the current
  // one.
  StartSdk(config);
  // Starts the log afresh, so that the empty log at the end speaks for this load alone.
  Server().ClearLog();
  auto banner = MakeBanner();
  LoadAndWait(*banner);
  EXPECT_EQ(events.names,
            std::vector<std::string>{"failed to load: no banner ad to show (no fill)"});
  EXPECT_TRUE(Server().Log().empty());
}

TEST_F(SecondaryBannerTest, AnSdkEndedByAHandlerDeliversNothingMoreOfThatFrame) {
  platform::secondary::SecondaryAdsConfig config = Config();
  config.neverFill = true;
  StartSdk(config);
  auto first = MakeBanner();
  auto second = MakeBanner();
  // Added on top of the listener from MakeBanner. It destroys the SDK in the middle of a delivery,
  // which the SDK has to survive.
  first->OnAdFailedToLoad().AddListener(
      [this](Banner&, const AdFailedToLoadEventArgs&) { sdk.reset(); });
  // Neither load asks the server, so both failures become due together, and the first one's
  // handler ends the SDK before the second is delivered.
  first->LoadAd({});
  second->LoadAd({});
  Frames(3);
  EXPECT_EQ(sdk, nullptr);
  // Both banners record the same text, so a count of one means that the second failure was
  // dropped.
  EXPECT_EQ(events.Count("failed to load: no banner ad to show (no fill)"), 1);
}

TEST_F(SecondaryBannerTest, ABannerDestroyedWhileItLoadsDeliversNothing) {
  auto banner = MakeBanner();
  banner->LoadAd({});
  // Destroyed before a frame has run, so the load cannot have delivered anything yet.
  banner->Destroy();
  Frames(1);
  // Waits until no request is in flight, then runs 30 more frames, so that an outcome still queued
  // would have come out.
  EXPECT_TRUE(PumpUntil([&] { return ads->InFlightCount() == 0; }));
  Frames(30);
  EXPECT_TRUE(events.names.empty());
  // Going does the same.
  auto second = MakeBanner();
  second->LoadAd({});
  // Destroying the object without calling Destroy must silence the load in the same way.
  second.reset();
  EXPECT_TRUE(PumpUntil([&] { return ads->InFlightCount() == 0; }));
  Frames(30);
  EXPECT_TRUE(events.names.empty());
}

TEST_F(SecondaryBannerTest, ALaterLoadReplacesOneWhoseOutcomeIsStillQueued) {
  platform::secondary::SecondaryAdsConfig config = Config();
  // This delay holds back the outcome and not the request: the request is finished while "loaded"
  // is still to come.
  config.loadDelaySeconds = 5;
  StartSdk(config);
  auto banner = MakeBanner();
  banner->LoadAd({});
  ASSERT_TRUE(PumpUntil([&] { return ads->InFlightCount() == 0; }));
  // The first load's outcome is waiting for its delay when this second load takes its place.
  banner->LoadAd({});
  ASSERT_TRUE(PumpUntil([&] { return ads->InFlightCount() == 0; }));
  EXPECT_TRUE(events.names.empty());
  // Both loads were asked for before this point, so 5 seconds more is enough for either delay to
  // run out. A single "loaded" shows that the first outcome was discarded.
  RunFor(config.loadDelaySeconds);
  EXPECT_EQ(events.names, std::vector<std::string>{"loaded"});
}

TEST_F(SecondaryBannerTest, DestroyTakesTheBannerOffTheScreen) {
  auto banner = MakeBanner();
  LoadAndWait(*banner);
  banner->Show();
  // No frame has run since Show, so the impression is still owed, and Destroy must cancel it as
  // well as empty the slot.
  banner->Destroy();
  EXPECT_FALSE(slot->HasBanner());
  Frames(3);
  EXPECT_EQ(events.names, std::vector<std::string>{"loaded"});
}

TEST_F(SecondaryBannerTest, TheBannerLeavesTheSlotWithTheSdkAndReportsNothingMore) {
  auto banner = MakeBanner();
  LoadAndWait(*banner);
  banner->Show();
  sdk.reset();
  // The slot belongs to the fixture and outlives the SDK, so the SDK has to take its banner out as
  // it goes.
  EXPECT_FALSE(slot->HasBanner());
  Frames(3);
  EXPECT_EQ(events.names, std::vector<std::string>{"loaded"});
  // The banner object outlives its SDK. LoadAd must then send no request and Show must leave the
  // slot empty, both without an event.
  banner->LoadAd({});
  banner->Show();
  Frames(3);
  EXPECT_FALSE(slot->HasBanner());
  EXPECT_EQ(ads->InFlightCount(), 0);
}

}  // namespace
}  // namespace wardlux::testing
