#pragma once
// The client of the secondary ad network: one banner, one interstitial and
// one rewarded ad, each requested, shown and replaced on that network's
// SDK, which it finds among the runtime's services. It decides nothing
// about which network serves an ad; the caller does.
//
// A banner that fails to load is asked for again 4 s later; an interstitial
// 5 s after it was shown, dismissed or failed to show, and 10 s after its
// load failed; a rewarded ad at once after it was dismissed or failed to
// show, and after a failed load with a back-off from 2 s up to 60 s.
//
// The reward action is kept until a reward is earned, so an ad closed
// early leaves it for the next reward of this network, even one shown
// without an action of its own.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "platform/ads/secondary/ad_event_args.h"
#include "platform/ads/secondary/banner.h"
#include "platform/ads/secondary/interstitial.h"
#include "platform/ads/secondary/rewarded_ad.h"

namespace wardlux::app {

class YandexAd : public engine::ComponentOf<YandexAd> {
 public:
  // The network's ad unit identifiers: settings (ads.secondary), which the
  // scene's wiring copies in; these defaults are the settings' own.
  std::string bannerAdUnitId = "R-M-4828461-1";
  std::string interstitialAdUnitId = "R-M-4828461-2";
  std::string rewardedAdUnitId = "R-M-4828461-3";

  static constexpr double kBannerRetrySeconds = 4.0;
  static constexpr double kInterstitialAgainSeconds = 5.0;
  static constexpr double kInterstitialRetrySeconds = 10.0;
  static constexpr double kRewardedFirstRetrySeconds = 2.0;
  static constexpr double kRewardedMaxRetrySeconds = 60.0;
  static constexpr int kBannerMaxHeightDp = 100;

  // The shared component, set at creation; the last one created wins.
  static inline engine::Ref<YandexAd> instance;

  // Set once an interstitial has loaded and never cleared here.
  bool requestedInterstitial = false;
  // Set once a rewarded ad has loaded and never cleared here.
  bool requestedRewarded = false;
  std::shared_ptr<platform::secondary::InterstitialAdLoader> interstitialAdLoader;
  std::shared_ptr<platform::secondary::Interstitial> interstitial;
  std::shared_ptr<platform::secondary::RewardedAdLoader> rewardedAdLoader;
  std::shared_ptr<platform::secondary::RewardedAd> rewardedAd;
  std::function<void()> onRewardedCallback;
  std::shared_ptr<platform::secondary::Banner> banner;

  YandexAd();

  void RequestYandexBanner();
  void DestroyYandexBannerAd();
  void RequestYandexInterstitial();
  void ShowYandexInterstitial();
  void DestroyInterstitial();
  void RequestRewardedAd();
  void ShowRewardedAdWithCallback(std::function<void()> onRewarded);
  void ShowRewardedAd();
  void DestroyRewardedAd();

  bool GetRequestedInterstitial() const { return requestedInterstitial; }
  void SetRequestedInterstitial(bool value) { requestedInterstitial = value; }
  bool GetRequestedRewarded() const { return requestedRewarded; }
  void SetRequestedRewarded(bool value) { requestedRewarded = value; }

  // Banner.
  void HandleAdLoaded(platform::secondary::Banner& sender,
                      const platform::secondary::AdEventArgs& args);
  void HandleAdFailedToLoad(platform::secondary::Banner& sender,
                            const platform::secondary::AdFailedToLoadEventArgs& args);
  void HandleLeftApplication(platform::secondary::Banner& sender,
                             const platform::secondary::AdEventArgs& args);
  void HandleReturnedToApplication(platform::secondary::Banner& sender,
                                   const platform::secondary::AdEventArgs& args);
  // Clicked and impression of every ad kind; nothing to do for either.
  template <typename Sender>
  void HandleAdClicked(Sender& sender, const platform::secondary::AdEventArgs& args) {
    (void)sender;
    (void)args;
  }
  template <typename Sender>
  void HandleImpression(Sender& sender, const platform::secondary::AdEventArgs& args) {
    (void)sender;
    (void)args;
  }

  // Interstitial loader and interstitial.
  void HandleInterstitialLoaded(platform::secondary::InterstitialAdLoader& sender,
                                const platform::secondary::InterstitialAdLoadedEventArgs& args);
  void HandleInterstitialFailedToLoad(platform::secondary::InterstitialAdLoader& sender,
                                      const platform::secondary::AdFailedToLoadEventArgs& args);
  void HandleInterstitialShown(platform::secondary::Interstitial& sender,
                               const platform::secondary::AdEventArgs& args);
  void HandleInterstitialFailedToShow(platform::secondary::Interstitial& sender,
                                      const platform::secondary::AdFailureEventArgs& args);
  void HandleInterstitialDismissed(platform::secondary::Interstitial& sender,
                                   const platform::secondary::AdEventArgs& args);

  // Rewarded loader and rewarded ad.
  void HandleRewardedAdLoaded(platform::secondary::RewardedAdLoader& sender,
                              const platform::secondary::RewardedAdLoadedEventArgs& args);
  void HandleRewardAdFailedToLoad(platform::secondary::RewardedAdLoader& sender,
                                  const platform::secondary::AdFailedToLoadEventArgs& args);
  void HandleAdShown(platform::secondary::RewardedAd& sender,
                     const platform::secondary::AdEventArgs& args);
  void HandleAdFailedToShow(platform::secondary::RewardedAd& sender,
                            const platform::secondary::AdFailureEventArgs& args);
  void HandleAdDismissed(platform::secondary::RewardedAd& sender,
                         const platform::secondary::AdEventArgs& args);
  void HandleRewarded(platform::secondary::RewardedAd& sender,
                      const platform::secondary::AdEventArgs& args);

 protected:
  void OnCreate() override;

 private:
  // None in a run without ads (a scene shown on its own); then nothing is
  // asked for.
  platform::secondary::SecondaryAds* Sdk() const;
  void InterstitialAgainAfter(double seconds);
  // A listener that calls `handler` while this component lives.
  template <typename Sender, typename Args>
  std::function<void(Sender&, const Args&)> Handler(void (YandexAd::*handler)(Sender&,
                                                                              const Args&));

  // The wait before the next retry of a failed rewarded load.
  double rewardedRetrySeconds_ = kRewardedFirstRetrySeconds;
};

}  // namespace wardlux::app
