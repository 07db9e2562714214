#pragma once
// The secondary network's client on the secondary SDK's test setup: the
// SDK offered among the runtime's services and one YandexAd in the scene,
// with the ad server's requests counted by path and the next request's
// start checked on the frame clock.

#include <string>
#include <string_view>

#include "app/ads/yandex_ad.h"
#include "tests/support/secondary_ads_fixture.h"

namespace wardlux::testing {

class YandexAdFixture : public SecondaryAdsFixture {
 protected:
  static constexpr const char* kBannerPath = "/ads/secondary/banner.json";
  static constexpr const char* kInterstitialPath = "/ads/secondary/interstitial.json";
  static constexpr const char* kRewardedPath = "/ads/secondary/rewarded.json";

  void SetUp() override;
  void TearDown() override;

  // A new SDK in the services, in place of the fixture's.
  void RestartSdk(platform::secondary::SecondaryAdsConfig config);
  app::YandexAd& AddYandexAd(const std::string& name);
  // Every answer for `path` fails with a 503, or only the first `times`.
  void FailRequests(const char* path, int times = 0);

  // Requests for `path` the ad server has seen.
  int Requests(std::string_view path);
  // Waits on the frame clock until just before `seconds` after `from` and
  // checks that no ad request has started, then just after, and checks that
  // one has; then lets it finish, and returns when it finished.
  double ExpectRequestAfter(double from, double seconds, std::string_view path);
  bool Settle() {
    return PumpUntil([&] { return ads->InFlightCount() == 0; });
  }
  void TapClose() { ASSERT_TRUE(env->driver->Tap("AdOverlay/Close").Ok()); }

  app::YandexAd* yandex = nullptr;
};

}  // namespace wardlux::testing
