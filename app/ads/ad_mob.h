#pragma once
// The app's advertising facade, and the client of the primary ad network:
// the one ad component other code calls. It asks for consent, starts the
// primary SDK, and keeps at most one banner, one interstitial and one
// rewarded ad of that network, each created on the SDK it finds among the
// runtime's services (with the consent SDK beside it).
//
// On a device whose system language is Russian every ad of the run comes
// from the secondary network (YandexAd): no consent step, no primary
// start-up. Elsewhere the secondary network stands in for a primary banner
// that fails to load and for an interstitial the primary cannot show;
// rewarded ads have no stand-in. The language is asked afresh by each
// operation that depends on it.
//
// Consent decides only whether requests ask for non-personalised ads: ads
// start whatever its outcome. A primary interstitial or rewarded ad whose
// load failed is asked for again after 2 s, the wait doubling up to 60 s
// and starting over after a load succeeds; without that one failure would
// leave the slot empty for the rest of the run.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "platform/ads/primary/ad_error.h"
#include "platform/ads/primary/ad_request.h"
#include "platform/ads/primary/banner_view.h"
#include "platform/ads/primary/initialization_status.h"
#include "platform/ads/primary/interstitial_ad.h"
#include "platform/ads/primary/rewarded_ad.h"
#include "platform/consent/consent_error.h"

namespace wardlux::platform::primary {
class MobileAds;
}  // namespace wardlux::platform::primary

namespace wardlux::app {

class YandexAd;

class AdMob : public engine::ComponentOf<AdMob> {
 public:
  // The network's ad unit identifiers: settings (ads.primary), which the
  // scene's wiring copies in; these defaults are the settings' own.
  std::string bannerAdUnitId = "ca-app-pub-7315962800194467/2841950373";
  std::string interstitialAdUnitId = "ca-app-pub-7315962800194467/9215786034";
  std::string rewardedAdUnitId = "ca-app-pub-7315962800194467/4690127758";

  static constexpr double kInterstitialAfterFailedShowSeconds = 2.0;
  static constexpr double kFirstLoadRetrySeconds = 2.0;
  static constexpr double kMaxLoadRetrySeconds = 60.0;
  // Present in the preferences: no interstitial is shown, on either
  // network. Its value is never read.
  static constexpr const char* kNoInterstitialsKey = "ads";

  // The shared component, set at creation; the last one created wins.
  static inline engine::Ref<AdMob> instance;

  std::shared_ptr<platform::primary::BannerView> bannerAd;
  std::shared_ptr<platform::primary::InterstitialAd> interstitialAd;
  std::shared_ptr<platform::primary::RewardedAd> rewardedAd;

  AdMob();

  // Shows a rewarded ad and runs `onRewarded` (which may be empty) on the
  // main thread when its reward is earned, at most once for that ad. When
  // no ad can be shown nothing happens: no load, no other network, and no
  // word to the caller, who learns of it only by the action not running.
  void ShowRewardedAdWithCallback(std::function<void()> onRewarded);
  // Shows a loaded primary rewarded ad; its reward does nothing.
  void ShowRewardedAd();
  void ShowInterstitialAd();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void DestroyInterstitialAd();
  // Leaves a secondary banner alone.
  void DestroyBannerAd();
  void OpenUrl(const std::string& url);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool IsRussian() const;
  // None in a run without ads (a scene shown on its own); then nothing is
  // loaded.
  platform::primary::MobileAds* Sdk() const;
  static YandexAd* Secondary();

  void StartAdNetworks();
  void RequestYandexAds();
  void RequestConsentInfo();
  void OnConsentInfoUpdated(std::optional<platform::ConsentError> error);
  void OnConsentFormDismissed(std::optional<platform::ConsentError> error);
  void InitializeAds();
  void OnAdsInitialized(const platform::primary::InitializationStatus& status);
  void LoadBannerAd();
  platform::primary::AdRequest BuildAdRequest() const;
  void OnInterstitialAdLoaded(std::shared_ptr<platform::primary::InterstitialAd> ad,
                              std::optional<platform::primary::AdError> error);
  void OnRewardedAdLoaded(std::shared_ptr<platform::primary::RewardedAd> ad,
                          std::optional<platform::primary::AdError> error);
  void RegisterEventHandlers(platform::primary::InterstitialAd& ad);
  void RegisterEventHandlers(platform::primary::RewardedAd& ad);
  void OnInterstitialAdClosed();
  void OnInterstitialAdFailedToShow(const platform::primary::AdError& error);
  void OnRewardedAdClosed();
  void OnRewardedAdFailedToShow(const platform::primary::AdError& error);
  // Step 2 of ShowRewardedAdWithCallback: the primary ad alone.
  void ShowPrimaryRewardedAd(std::function<void()> onRewarded);
  // Schedules `operation` after the wait in `retrySeconds`, which doubles.
  void RetryLoad(const char* operation, const char* what, double& retrySeconds);

  // `call` with this component, while it lives: SDK events and consent
  // completions may arrive after it ended.
  template <typename... Args>
  std::function<void(Args...)> WhileAlive(void (AdMob::*call)(Args...));

  double interstitialRetrySeconds_ = kFirstLoadRetrySeconds;
  double rewardedRetrySeconds_ = kFirstLoadRetrySeconds;
};

}  // namespace wardlux::app
