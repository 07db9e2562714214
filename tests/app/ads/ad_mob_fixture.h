#pragma once
// The ad facade on both networks' SDKs, against the sample ad servers of
// the loopback content server: the secondary SDK and a YandexAd from the
// YandexAd tests' setup, the primary SDK and the scripted consent SDK
// among the runtime's services, and an AdMob started on a device of a
// given system language.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ads/ad_mob.h"
#include "platform/ads/primary/mobile_ads.h"
#include "platform/consent/scripted_consent_information.h"
#include "tests/app/ads/yandex_ad_fixture.h"

namespace wardlux::testing {

class AdMobFixture : public YandexAdFixture {
 protected:
  static constexpr const char* kPrimaryBannerPath = "/ads/primary/banner.json";
  static constexpr const char* kPrimaryInterstitialPath = "/ads/primary/interstitial.json";
  static constexpr const char* kPrimaryRewardedPath = "/ads/primary/rewarded.json";
  // The sample primary rewarded creative's time to watch.
  static constexpr double kPrimaryWatchSeconds = 15;

  void SetUp() override;
  void TearDown() override;

  platform::primary::MobileAdsConfig PrimaryConfig() const;
  // A new primary SDK in the services, in place of the fixture's.
  void RestartPrimary(platform::primary::MobileAdsConfig config);
  // Adds the facade on a device of `language` and runs the frame it starts
  // in.
  app::AdMob& StartAdMob(const std::string& language = "English");
  // Waits until start-up has loaded all three primary ads.
  bool UntilPrimaryLoaded();

  // The query of every request for `path` the ad server has seen, in order.
  std::vector<std::string> Queries(std::string_view path);
  // Waits for the next info line that starts with `prefix` (the retry of a
  // failed load says when it is due) and returns the frame-clock time it
  // was written at: the moment the retry was scheduled, which neither the
  // request's end nor the server's log of it tells exactly.
  double RetryScheduledAt(std::string_view prefix);
  // Log lines of `level` that start with `prefix`, in order.
  std::vector<std::string> Lines(engine::LogLevel level, std::string_view prefix) const;

  // Whether the one slot holds the primary network's banner.
  bool PrimaryBannerInSlot() const { return slot->IsHeldBy(primary.get()); }
  // Waits for the ad on screen to offer its close control, and taps it.
  void TapCloseWhenOffered();

  std::unique_ptr<platform::primary::MobileAds> primary;
  std::unique_ptr<platform::ScriptedConsentInformation> consent;
  app::AdMob* admob = nullptr;

 private:
  class TimedLines;
  std::shared_ptr<TimedLines> timedLines_;
  std::size_t retryLinesSeen_ = 0;
};

}  // namespace wardlux::testing
