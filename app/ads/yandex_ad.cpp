/*
 * Requests, shows and renews the secondary network's three kinds of ad, driven by the SDK's
 * events. Each request looks up the SDK, marks the user as not age-restricted, attaches listeners
 * where the object is new, and starts a load. A banner is shown as soon as it loads, while an
 * interstitial or rewarded ad is kept in its pointer until a caller shows it. The handlers for
 * failure and dismissal close the loop by calling the request method again, at once or through
 * CallLater, so ads keep coming without the caller's help.
 */
#include "app/ads/yandex_ad.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "platform/ads/secondary/banner_ad_size.h"
#include "platform/ads/secondary/secondary_ads.h"

namespace wardlux::app {

namespace ads = platform::secondary;

YandexAd::YandexAd() {
  // CallLater is given these three request names as strings in the handlers below, so both places
  // must change together.
  RegisterOperation("RequestYandexBanner", &YandexAd::RequestYandexBanner);
  RegisterOperation("RequestYandexInterstitial", &YandexAd::RequestYandexInterstitial);
  RegisterOperation("RequestRewardedAd", &YandexAd::RequestRewardedAd);
  // An entry point for the scenes' controls.
  RegisterOperation("ShowRewardedAd", &YandexAd::ShowRewardedAd);
}

void YandexAd::OnCreate() {
  instance = this;
}

ads::SecondaryAds* YandexAd::Sdk() const {
  return GetRuntime().Services().Find<ads::SecondaryAds>();
}

// Sender and Args are deduced from the member pointer. A handler that is itself a template must
// therefore be named with its sender type, as in HandleAdClicked<ads::Banner>, or there is nothing
// to deduce from.
template <typename Sender, typename Args>
std::function<void(Sender&, const Args&)> YandexAd::Handler(
    void (YandexAd::*handler)(Sender&, const Args&)) {
  // The ad objects go with this component, but one may still be raising an
  // event while the component ends.
  return [self = engine::Ref<YandexAd>(this), handler](Sender& sender, const Args& args) {
    if (YandexAd* ad = self.Get())
      (ad->*handler)(sender, args);
  };
}

void YandexAd::RequestYandexBanner() {
  ads::SecondaryAds* found = Sdk();
  if (!found)
    return;
  ads::SecondaryAds& sdk = *found;
  // The flag is set again before every kind of load, so no request depends on another having run
  // first.
  sdk.SetAgeRestrictedUser(false);
  // The old banner is destroyed but its pointer is not reset, because the new banner replaces it a
  // few lines down. This makes the method fit for retries and refreshes as well as for the first
  // request.
  if (banner)
    banner->Destroy();
  const engine::DeviceProfile* profile = GetRuntime().Services().Find<engine::DeviceProfile>();
  // The SDK converts whole pixels, so the fraction is dropped, not rounded.
  const int widthPixels = profile ? static_cast<int>(profile->safeArea.width) : 0;
  const ads::BannerAdSize size =
      ads::BannerAdSize::InlineSize(sdk.ConvertPixelsToDp(widthPixels), kBannerMaxHeightDp);
  banner = std::make_shared<ads::Banner>(sdk, bannerAdUnitId, size, ads::AdPosition::kBottomCenter);
  // The listeners go on before LoadAd, so a quick result is not missed; HandleAdLoaded is what
  // puts the banner on screen.
  banner->OnAdLoaded().AddListener(Handler(&YandexAd::HandleAdLoaded));
  banner->OnAdFailedToLoad().AddListener(Handler(&YandexAd::HandleAdFailedToLoad));
  banner->OnLeftApplication().AddListener(Handler(&YandexAd::HandleLeftApplication));
  banner->OnReturnedToApplication().AddListener(Handler(&YandexAd::HandleReturnedToApplication));
  banner->OnAdClicked().AddListener(Handler(&YandexAd::HandleAdClicked<ads::Banner>));
  banner->OnImpression().AddListener(Handler(&YandexAd::HandleImpression<ads::Banner>));
  banner->LoadAd(ads::AdRequest{});
}

void YandexAd::DestroyYandexBannerAd() {
  if (!banner)
    return;
  banner->Destroy();
  banner.reset();
}

// The test covers a load event that comes after DestroyYandexBannerAd has emptied the pointer,
// which AdMob calls when a primary banner loads.
void YandexAd::HandleAdLoaded(ads::Banner&, const ads::AdEventArgs&) {
  if (banner)
    banner->Show();
}

// The wait is the same after each failure and does not grow, unlike that of the rewarded ad. The
// failed banner stays in place until the repeated request destroys it.
void YandexAd::HandleAdFailedToLoad(ads::Banner&, const ads::AdFailedToLoadEventArgs&) {
  CallLater("RequestYandexBanner", kBannerRetrySeconds);
}

void YandexAd::HandleLeftApplication(ads::Banner&, const ads::AdEventArgs&) {}

// Coming back to the app replaces the banner with a newly loaded one rather than showing the old
// one again.
void YandexAd::HandleReturnedToApplication(ads::Banner&, const ads::AdEventArgs&) {
  RequestYandexBanner();
}

void YandexAd::RequestYandexInterstitial() {
  ads::SecondaryAds* found = Sdk();
  if (!found)
    return;
  ads::SecondaryAds& sdk = *found;
  sdk.SetAgeRestrictedUser(false);
  // The ad held so far is given up before the new load starts, so ShowYandexInterstitial has
  // nothing to show until that load succeeds.
  DestroyInterstitial();
  // A new loader is made for each request, so its two listeners are attached once per loader.
  // RequestRewardedAd works the other way and keeps its loader.
  interstitialAdLoader = std::make_shared<ads::InterstitialAdLoader>(sdk);
  interstitialAdLoader->OnAdLoaded().AddListener(Handler(&YandexAd::HandleInterstitialLoaded));
  interstitialAdLoader->OnAdFailedToLoad().AddListener(
      Handler(&YandexAd::HandleInterstitialFailedToLoad));
  interstitialAdLoader->LoadAd(ads::AdRequestConfiguration{interstitialAdUnitId});
}

void YandexAd::HandleInterstitialLoaded(ads::InterstitialAdLoader&,
                                        const ads::InterstitialAdLoadedEventArgs& args) {
  interstitial = args.interstitial;
  if (interstitial) {
    // These listeners belong to this one ad object, so they have to be attached again for each
    // interstitial that loads.
    interstitial->OnAdClicked().AddListener(Handler(&YandexAd::HandleAdClicked<ads::Interstitial>));
    interstitial->OnAdShown().AddListener(Handler(&YandexAd::HandleInterstitialShown));
    interstitial->OnAdFailedToShow().AddListener(
        Handler(&YandexAd::HandleInterstitialFailedToShow));
    interstitial->OnAdImpression().AddListener(
        Handler(&YandexAd::HandleImpression<ads::Interstitial>));
    interstitial->OnAdDismissed().AddListener(Handler(&YandexAd::HandleInterstitialDismissed));
  }
  requestedInterstitial = true;
}

// The slot is emptied at once and only the new request waits. The caller picks the delay: 10 s
// after a failed load, 5 s after the events of a show.
void YandexAd::InterstitialAgainAfter(double seconds) {
  DestroyInterstitial();
  CallLater("RequestYandexInterstitial", seconds);
}

void YandexAd::HandleInterstitialFailedToLoad(ads::InterstitialAdLoader&,
                                              const ads::AdFailedToLoadEventArgs&) {
  InterstitialAgainAfter(kInterstitialRetrySeconds);
}

void YandexAd::HandleInterstitialShown(ads::Interstitial&, const ads::AdEventArgs&) {
  InterstitialAgainAfter(kInterstitialAgainSeconds);
}

void YandexAd::HandleInterstitialFailedToShow(ads::Interstitial&, const ads::AdFailureEventArgs&) {
  InterstitialAgainAfter(kInterstitialAgainSeconds);
}

void YandexAd::HandleInterstitialDismissed(ads::Interstitial&, const ads::AdEventArgs&) {
  InterstitialAgainAfter(kInterstitialAgainSeconds);
}

void YandexAd::ShowYandexInterstitial() {
  // Both tests are needed: the flag stays set after the first load, while DestroyInterstitial
  // empties the pointer between ads.
  if (requestedInterstitial && interstitial)
    interstitial->Show();
}

void YandexAd::DestroyInterstitial() {
  if (interstitial)
    interstitial->Destroy();
  interstitial.reset();
}

void YandexAd::RequestRewardedAd() {
  ads::SecondaryAds* found = Sdk();
  if (!found)
    return;
  ads::SecondaryAds& sdk = *found;
  sdk.SetAgeRestrictedUser(false);
  // The loader is created on the first request and reused afterwards. Its listeners are attached
  // only here, inside the test; adding them on each request would make one load event run its
  // handler several times.
  if (!rewardedAdLoader) {
    rewardedAdLoader = std::make_shared<ads::RewardedAdLoader>(sdk);
    rewardedAdLoader->OnAdLoaded().AddListener(Handler(&YandexAd::HandleRewardedAdLoaded));
    rewardedAdLoader->OnAdFailedToLoad().AddListener(
        Handler(&YandexAd::HandleRewardAdFailedToLoad));
  }
  rewardedAdLoader->LoadAd(ads::AdRequestConfiguration{rewardedAdUnitId});
}

void YandexAd::HandleRewardedAdLoaded(ads::RewardedAdLoader&,
                                      const ads::RewardedAdLoadedEventArgs& args) {
  // A successful load ends the back-off, so the next failure waits 2 s again.
  rewardedRetrySeconds_ = kRewardedFirstRetrySeconds;
  rewardedAd = args.rewardedAd;
  if (rewardedAd) {
    rewardedAd->OnAdClicked().AddListener(Handler(&YandexAd::HandleAdClicked<ads::RewardedAd>));
    rewardedAd->OnAdShown().AddListener(Handler(&YandexAd::HandleAdShown));
    rewardedAd->OnAdFailedToShow().AddListener(Handler(&YandexAd::HandleAdFailedToShow));
    rewardedAd->OnAdImpression().AddListener(Handler(&YandexAd::HandleImpression<ads::RewardedAd>));
    rewardedAd->OnAdDismissed().AddListener(Handler(&YandexAd::HandleAdDismissed));
    rewardedAd->OnRewarded().AddListener(Handler(&YandexAd::HandleRewarded));
  }
  requestedRewarded = true;
}

void YandexAd::HandleRewardAdFailedToLoad(ads::RewardedAdLoader&,
                                          const ads::AdFailedToLoadEventArgs&) {
  // The current wait is used first and doubled afterwards: failures in a row wait 2, 4, 8, 16 and
  // 32 s, then 60 s each time, since 64 is over the cap.
  const double wait = rewardedRetrySeconds_;
  GetLog().Info("Secondary rewarded ad failed to load; retrying in " +
                std::to_string(static_cast<int>(wait)) + " s");
  CallLater("RequestRewardedAd", wait);
  rewardedRetrySeconds_ = std::min(wait * 2, kRewardedMaxRetrySeconds);
}

void YandexAd::HandleAdShown(ads::RewardedAd&, const ads::AdEventArgs&) {}

// The replacement is requested without a delay; if that load fails, HandleRewardAdFailedToLoad
// takes over with its growing wait.
void YandexAd::HandleAdFailedToShow(ads::RewardedAd&, const ads::AdFailureEventArgs&) {
  DestroyRewardedAd();
  RequestRewardedAd();
}

// The used ad is dropped before the request, so rewardedAd is null until the next one loads and a
// show call in between displays nothing.
void YandexAd::HandleAdDismissed(ads::RewardedAd&, const ads::AdEventArgs&) {
  DestroyRewardedAd();
  RequestRewardedAd();
}

void YandexAd::HandleRewarded(ads::RewardedAd&, const ads::AdEventArgs&) {
  // The action is empty when the ad was shown by ShowRewardedAd and no earlier action is still
  // waiting.
  if (onRewardedCallback) {
    // Run from a copy, as the action may store another in its place.
    std::function<void()> action = onRewardedCallback;
    action();
  }
  onRewardedCallback = nullptr;
}

void YandexAd::ShowRewardedAdWithCallback(std::function<void()> onRewarded) {
  // The action is stored before Show, so it is in place when HandleRewarded runs. There is room
  // for one only: a second call replaces an action that has not yet run.
  onRewardedCallback = std::move(onRewarded);
  if (rewardedAd)
    rewardedAd->Show();
}

void YandexAd::ShowRewardedAd() {
  if (rewardedAd)
    rewardedAd->Show();
}

// Only the ad is released; rewardedAdLoader stays, ready for the next RequestRewardedAd. Calling
// this with no ad held does no harm.
void YandexAd::DestroyRewardedAd() {
  if (rewardedAd)
    rewardedAd->Destroy();
  rewardedAd.reset();
}

}  // namespace wardlux::app
