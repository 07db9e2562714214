// The primary network's SDK itself: start-up and its adapter map, where
// events run before and after the main-thread option, and events owed by
// an SDK that is gone.

#include "platform/ads/primary/mobile_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads/primary/banner_view.h"
#include "platform/ads/primary/interstitial_ad.h"
#include "tests/platform/ads/primary/primary_ads_fixture.h"

namespace wardlux::testing {
namespace {

using platform::primary::AdapterState;
using platform::primary::AdError;
using platform::primary::AdPosition;
using platform::primary::AdRequest;
using platform::primary::AdSize;
using platform::primary::BannerView;
using platform::primary::InitializationStatus;

class MobileAdsTest : public PrimaryAdsFixture {};

TEST_F(MobileAdsTest, StartUpReportsEveryAdapterInOrderFromALaterFrame) {
  platform::primary::MobileAdsConfig config = Config();
  // Deliberately not in alphabetical order: a map that sorted its keys would report Alpha first
  // and fail the comparison below.
  config.adapters = {{"Zeta", true}, {"Alpha", false}};
  StartSdk(config);
  // A vector keeps the order in which the callback walked the map.
  std::vector<std::pair<std::string, AdapterState>> reported;
  std::uint64_t calledIn = t.runtime->FrameIndex();
  std::uint64_t completedIn = 0;
  sdk->Initialize([&](const InitializationStatus& status) {
    for (const auto& [name, adapter] : status.GetAdapterStatusMap())
      reported.emplace_back(name, adapter.initializationState);
    completedIn = t.runtime->FrameIndex();
    Record("initialized");
  });
  // Initialize must return before its callback runs; the frame numbers compared below confirm that
  // it came in a later frame.
  EXPECT_TRUE(Events().empty());
  // Start-up needs no answer from the server, so two frames are enough and there is no need to
  // pump in real time.
  t.Frames(2);
  ASSERT_TRUE(Recorded("initialized"));
  EXPECT_GT(completedIn, calledIn);
  EXPECT_EQ(reported, (std::vector<std::pair<std::string, AdapterState>>{
                          {"Zeta", AdapterState::kReady}, {"Alpha", AdapterState::kNotReady}}));
  // StartSdk turns the main-thread option on by default, so the single event belongs to the test's
  // own thread.
  EXPECT_EQ(Threads(), (std::vector<std::thread::id>{std::this_thread::get_id()}));
}

TEST_F(MobileAdsTest, EventsRunOnTheSdkThreadUntilTheOptionThenOnTheMainThread) {
  // With the option off, handlers run on a thread that belongs to the SDK. They may touch only
  // what is guarded, as Record is by its mutex.
  StartSdk(Config(), false);
  EXPECT_NE(sdk->SdkThreadId(), std::this_thread::get_id());
  sdk->Initialize([this](const InitializationStatus&) { Record("initialized"); });
  ASSERT_TRUE(PumpUntilRecorded("initialized"));

  BannerView banner(*sdk, "unit",
                    sdk->CurrentOrientationAnchoredAdaptiveBannerAdSize(AdSize::kFullWidth),
                    AdPosition::kBottom);
  banner.OnBannerAdLoaded().AddListener([this] { Record("loaded"); });
  banner.LoadAd(AdRequest{});
  ASSERT_TRUE(PumpUntilRecorded("loaded"));
  // The SDK's own work still happened on the main thread: the banner is up.
  EXPECT_TRUE(sdk->Slot().IsShown());

  // Changed between two waits, when the earlier events are already in, so each recorded event
  // falls clearly on one side of the switch.
  sdk->SetRaiseAdEventsOnMainThread(true);
  platform::primary::InterstitialAd::Load(
      *sdk, "unit", AdRequest{},
      [this](std::shared_ptr<platform::primary::InterstitialAd>, std::optional<AdError>) {
        Record("interstitial");
      });
  ASSERT_TRUE(PumpUntilRecorded("interstitial"));
  EXPECT_EQ(Events(), (std::vector<std::string>{"initialized", "loaded", "interstitial"}));
  // Entries line up with Events: "initialized" and "loaded" ran on the SDK's thread,
  // "interstitial" on the main one.
  EXPECT_EQ(Threads(), (std::vector<std::thread::id>{sdk->SdkThreadId(), sdk->SdkThreadId(),
                                                     std::this_thread::get_id()}));
}

TEST_F(MobileAdsTest, CallsFromTheSdkThreadShowTheBannerOnTheMainThread) {
  StartSdk(Config(), false);
  BannerView banner(*sdk, "unit", {320, 50}, AdPosition::kBottom);
  // This handler runs on the SDK's thread, so Hide and Show are called from there. Record comes
  // last, so both calls have been made by the time the wait ends.
  banner.OnBannerAdLoaded().AddListener([&] {
    banner.Hide();
    banner.Show();
    Record("loaded");
  });
  banner.LoadAd(AdRequest{});
  ASSERT_TRUE(PumpUntilRecorded("loaded"));
  // The slot is changed on the main thread, so it needs frames to carry out what the handler asked
  // for. The calls must keep their order: Show came last, so the banner ends up shown.
  t.Frames(2);
  EXPECT_TRUE(sdk->Slot().IsShown());
}

TEST_F(MobileAdsTest, EventsOwedByAnSdkThatIsGoneAreDropped) {
  StartSdk();
  sdk->Initialize([this](const InitializationStatus&) { Record("initialized"); });
  // Destroyed before a single frame has run, while the callback is still owed. The frames that
  // follow are more than start-up needs to report.
  sdk.reset();
  t.Frames(3);
  EXPECT_TRUE(Events().empty());
}

TEST_F(MobileAdsTest, AdsThatOutliveTheirSdkDoNothing) {
  StartSdk();
  std::shared_ptr<platform::primary::InterstitialAd> interstitial;
  platform::primary::InterstitialAd::Load(
      *sdk, "unit", AdRequest{},
      [&](std::shared_ptr<platform::primary::InterstitialAd> ad, std::optional<AdError>) {
        interstitial = std::move(ad);
        Record("interstitial");
      });
  ASSERT_TRUE(PumpUntilRecorded("interstitial"));
  ASSERT_NE(interstitial, nullptr);
  // Both outcomes of a show are listened for, because a Show without an SDK must raise neither.
  interstitial->OnAdFullScreenContentOpened().AddListener([this] { Record("opened"); });
  interstitial->OnAdFullScreenContentFailed().AddListener(
      [this](const AdError&) { Record("failed"); });
  // Constructed while the SDK is alive, as the constructor takes a reference to it.
  auto banner = std::make_unique<BannerView>(*sdk, "unit", AdSize{320, 50}, AdPosition::kBottom);
  banner->OnBannerAdLoaded().AddListener([this] { Record("loaded"); });

  // From here on, calls on either ad must neither crash nor record an event.
  sdk.reset();
  EXPECT_FALSE(interstitial->CanShowAd());
  interstitial->Show();
  banner->LoadAd(AdRequest{});
  banner->Show();
  t.Frames(30);
  // Destroying the ads after their SDK is part of the test, and the last frames would run any work
  // that this left behind.
  interstitial.reset();
  banner.reset();
  t.Frames(2);
  // Just the load from before the reset: no show, no failure and no banner event.
  EXPECT_EQ(Events(), (std::vector<std::string>{"interstitial"}));
  EXPECT_EQ(t.runtime->FindObject(platform::AdOverlay::kRootName), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
