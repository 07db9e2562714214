/*
 * Puts two ad SDKs on one banner slot, one overlay and one ad client, so that tests can watch them
 * compete for the screen. The base fixture makes the shared objects and the secondary SDK, and
 * SetUp then builds the primary SDK on references to them. The helpers load a banner or an
 * interstitial and pump frames until it has arrived; interstitials are left for the test to show,
 * with their outcomes recorded by name in the shared event list. SlotHolder and BannersOnScreen
 * then tell who won the slot and whether one banner is visible. Teardown runs the other way: ads,
 * then the primary SDK, then the base.
 */
#pragma once
// Both ad networks' SDKs on one phone screen, as the program makes them:
// the secondary SDK's fixture (secondary_ads_fixture.h), with its banner
// slot, overlay and ad server client shared by the primary SDK, which
// raises its events on the main thread; and each network's banner and
// interstitial, loaded from the sample ad servers on the loopback content
// server.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/primary/banner_view.h"
#include "platform/ads/primary/interstitial_ad.h"
#include "platform/ads/primary/mobile_ads.h"
#include "platform/ads/secondary/banner.h"
#include "platform/ads/secondary/interstitial.h"
#include "tests/support/secondary_ads_fixture.h"

namespace wardlux::testing {

inline constexpr const char* kPrimaryBannerUnit = "ca-app-pub-7315962800194467/1111111111";
inline constexpr const char* kPrimaryInterstitialUnit = "ca-app-pub-7315962800194467/2222222222";
inline constexpr const char* kSecondaryBannerUnit = "demo-banner-yandex";
inline constexpr const char* kSecondaryInterstitialUnit = "demo-interstitial-yandex";

class TwoNetworksFixture : public SecondaryAdsFixture {
 protected:
  void SetUp() override {
    SecondaryAdsFixture::SetUp();
    // A failed ASSERT in the base leaves only the base's SetUp, so without this check the primary
    // SDK would be built on objects that may not exist.
    if (HasFatalFailure())
      return;
    StartPrimary(PrimaryConfig());
  }
  void TearDown() override {
    // Ads and the loader go before their SDKs, and the primary SDK goes before the base takes away
    // the client, slot and overlay it refers to. A test may have reset some of these already;
    // resetting an empty pointer does nothing.
    primaryBanner.reset();
    secondaryBanner.reset();
    primaryInterstitial.reset();
    secondaryInterstitial.reset();
    secondaryLoader.reset();
    primary.reset();
    SecondaryAdsFixture::TearDown();
  }

  platform::primary::MobileAdsConfig PrimaryConfig() const {
    platform::primary::MobileAdsConfig config;
    config.serverUrl = Url(tools::ServedHost::kPrimary, "/ads/primary");
    return config;
  }
  // A new primary SDK; the earlier one goes first.
  void StartPrimary(platform::primary::MobileAdsConfig config) {
    // Assigning alone would build the new SDK while the old one was still alive, leaving two of
    // them on the same slot and overlay for a moment.
    primary.reset();
    primary = std::make_unique<platform::primary::MobileAds>(Runtime(), *ads, *slot, *overlay,
                                                             std::move(config));
    // The listeners write plain flags and strings with no locking, so events have to arrive on the
    // thread that pumps the frames.
    primary->SetRaiseAdEventsOnMainThread(true);
  }

  // Each network's banner loaded and in the slot.
  void ShowPrimaryBanner() {
    primaryBanner = std::make_unique<platform::primary::BannerView>(
        *primary, kPrimaryBannerUnit, platform::primary::AdSize{320, 50},
        platform::primary::AdPosition::kBottom);
    // Cleared so that a repeated call waits for its own load and is not satisfied by the previous
    // one.
    primaryLoaded = false;
    primaryBanner->OnBannerAdLoaded().AddListener([this] { primaryLoaded = true; });
    // No Show follows: a primary banner enters the slot by loading, while the secondary one below
    // needs its Show call.
    primaryBanner->LoadAd({});
    ASSERT_TRUE(PumpUntil([&] { return primaryLoaded; }));
  }
  void ShowSecondaryBanner() {
    secondaryBanner = std::make_unique<platform::secondary::Banner>(
        *sdk, kSecondaryBannerUnit, platform::secondary::BannerAdSize::InlineSize(360, 100),
        platform::secondary::AdPosition::kBottomCenter);
    secondaryLoaded = false;
    secondaryBanner->OnAdLoaded().AddListener(
        [this](platform::secondary::Banner&, const platform::secondary::AdEventArgs&) {
          secondaryLoaded = true;
        });
    secondaryBanner->LoadAd({});
    ASSERT_TRUE(PumpUntil([&] { return secondaryLoaded; }));
    secondaryBanner->Show();
  }

  // Each network's interstitial loaded, its show's events recorded.
  void LoadPrimaryInterstitial() {
    // The error is ignored; a failed load leaves the pointer null, and the wait below fails
    // instead. The pointer also has to be null on entry, or the wait ends at once with the earlier
    // ad.
    platform::primary::InterstitialAd::Load(
        *primary, kPrimaryInterstitialUnit, {},
        [this](std::shared_ptr<platform::primary::InterstitialAd> ad,
               std::optional<platform::primary::AdError>) { primaryInterstitial = std::move(ad); });
    ASSERT_TRUE(PumpUntil([&] { return primaryInterstitial != nullptr; }));
    primaryInterstitial->OnAdFullScreenContentOpened().AddListener(Record("primary opened"));
    primaryInterstitial->OnAdFullScreenContentFailed().AddListener(
        [this](const platform::primary::AdError& error) {
          Record("primary failed to show: " + error.message)();
        });
  }
  void LoadSecondaryInterstitial() {
    // Held by the fixture because a loader that goes while it loads delivers nothing; a local
    // would be enough only until this helper returned.
    secondaryLoader = std::make_unique<platform::secondary::InterstitialAdLoader>(*sdk);
    secondaryLoader->OnAdLoaded().AddListener(
        [this](platform::secondary::InterstitialAdLoader&,
               const platform::secondary::InterstitialAdLoadedEventArgs& args) {
          secondaryInterstitial = args.interstitial;
        });
    secondaryLoader->LoadAd({kSecondaryInterstitialUnit});
    ASSERT_TRUE(PumpUntil([&] { return secondaryInterstitial != nullptr; }));
    // Listening may start after the load because these events belong to the show, which the test
    // itself starts later.
    secondaryInterstitial->OnAdShown().AddListener(
        [this](platform::secondary::Interstitial&, const platform::secondary::AdEventArgs&) {
          Record("secondary shown")();
        });
    secondaryInterstitial->OnAdFailedToShow().AddListener(
        [this](platform::secondary::Interstitial&,
               const platform::secondary::AdFailureEventArgs& args) {
          Record("secondary failed to show: " + args.message)();
        });
  }

  // Whose banner the slot holds: the network and the ad unit, or "".
  std::string SlotHolder() const {
    // The owner is null when the slot is empty. Otherwise the result is the network's name, one
    // space and the ad unit, which tests compare as a whole.
    const platform::BannerOwner* owner = slot->Owner();
    return owner ? owner->source.network + " " + owner->source.unitId : "";
  }
  // Counts active roots only, so a banner that is hidden but still in the scene is left out. Tests
  // run a frame or two before asking, to let a replaced banner leave.
  int BannersOnScreen() {
    int shown = 0;
    for (const auto& root : Runtime().PersistentScene().Roots()) {
      if (root->Name() == platform::BannerSlot::kRootName && root->ActiveSelf())
        ++shown;
    }
    return shown;
  }

  // Declared ahead of the ads made from it, so that it would also be destroyed after them if they
  // were still held when the fixture goes.
  std::unique_ptr<platform::primary::MobileAds> primary;
  std::unique_ptr<platform::primary::BannerView> primaryBanner;
  std::unique_ptr<platform::secondary::Banner> secondaryBanner;
  std::shared_ptr<platform::primary::InterstitialAd> primaryInterstitial;
  std::unique_ptr<platform::secondary::InterstitialAdLoader> secondaryLoader;
  std::shared_ptr<platform::secondary::Interstitial> secondaryInterstitial;
  bool primaryLoaded = false;
  bool secondaryLoaded = false;
};

}  // namespace wardlux::testing
