/*
 * Picks an ad network by device language at start and keeps the primary network's ads loaded. On
 * the primary path OnStart sets off a chain of callbacks: consent update, consent form, SDK
 * initialization, then the three loads; a consent error only shortens the chain, as it too ends in
 * InitializeAds. Each ad has its own pointer, which is emptied before a new load and filled again
 * when an ad arrives. An interstitial or rewarded ad that closes, or fails to load or show, leads
 * to the next load, either directly or through CallLater under a name registered in the
 * constructor.
 */
#include "app/ads/ad_mob.h"

#include <algorithm>
#include <utility>

#include "app/ads/yandex_ad.h"
#include "engine/core/log.h"
#include "engine/core/preference_store.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/device/url_opener.h"
#include "platform/ads/primary/ad_size.h"
#include "platform/ads/primary/mobile_ads.h"
#include "platform/consent/consent_information.h"

namespace wardlux::app {

namespace ads = platform::primary;

AdMob::AdMob() {
  // The names of the two load operations are also the strings handed to CallLater for retries, so
  // a rename here must be made at those calls too.
  RegisterOperation("LoadInterstitialAd", &AdMob::LoadInterstitialAd);
  RegisterOperation("LoadRewardedAd", &AdMob::LoadRewardedAd);
  // Entry points for the scenes' controls.
  RegisterOperation("ShowRewardedAd", &AdMob::ShowRewardedAd);
  RegisterOperation("ShowInterstitialAd", &AdMob::ShowInterstitialAd);
  RegisterOperation("DestroyInterstitialAd", &AdMob::DestroyInterstitialAd);
  RegisterOperation("DestroyBannerAd", &AdMob::DestroyBannerAd);
}

void AdMob::OnCreate() {
  instance = this;
}

void AdMob::OnStart() {
  // YandexAd's OnCreate must have run by now: on a Russian device RequestYandexAds otherwise finds
  // no component, and the start-up requests are skipped without a retry.
  StartAdNetworks();
}

// Args is deduced from the member pointer, so the returned function takes exactly the parameters
// of the method it wraps. It captures a Ref rather than `this`; once Get() yields null, a late
// event is simply dropped.
template <typename... Args>
std::function<void(Args...)> AdMob::WhileAlive(void (AdMob::*call)(Args...)) {
  return [self = engine::Ref<AdMob>(this), call](Args... args) {
    if (AdMob* component = self.Get())
      (component->*call)(std::forward<Args>(args)...);
  };
}

// Without a device profile the answer is false, so the primary network is used. The language name
// must match exactly.
bool AdMob::IsRussian() const {
  const engine::DeviceProfile* profile = GetRuntime().Services().Find<engine::DeviceProfile>();
  return profile && profile->systemLanguage == "Russian";
}

ads::MobileAds* AdMob::Sdk() const {
  return GetRuntime().Services().Find<ads::MobileAds>();
}

YandexAd* AdMob::Secondary() {
  return YandexAd::instance.Get();
}

void AdMob::StartAdNetworks() {
  if (IsRussian()) {
    RequestYandexAds();
    return;
  }
  RequestConsentInfo();
}

void AdMob::RequestYandexAds() {
  YandexAd* secondary = Secondary();
  if (!secondary)
    return;
  secondary->RequestYandexBanner();
  secondary->RequestYandexInterstitial();
  secondary->RequestRewardedAd();
}

void AdMob::RequestConsentInfo() {
  platform::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  platform::ConsentInformation* consent =
      GetRuntime().Services().Find<platform::ConsentInformation>();
  if (!consent) {
    // Ads do not wait for consent; without its SDK they are asked for as
    // non-personalised ones (BuildAdRequest).
    OnConsentInfoUpdated(platform::ConsentError{"No consent information is available"});
    return;
  }
  engine::Ref<AdMob> self(this);
  // Success and failure arrive through separate callbacks and are folded into one method, with
  // nullopt standing for success.
  consent->Update(
      parameters,
      [self] {
        if (AdMob* component = self.Get())
          component->OnConsentInfoUpdated(std::nullopt);
      },
      [self](platform::ConsentError error) {
        if (AdMob* component = self.Get())
          component->OnConsentInfoUpdated(std::move(error));
      });
}

void AdMob::OnConsentInfoUpdated(std::optional<platform::ConsentError> error) {
  // A failed update skips the form but not the ads: start-up goes straight on to InitializeAds.
  if (error) {
    GetLog().Error(error->message);
    InitializeAds();
    return;
  }
  // Get needs no null test here, because a call without an error comes only from the Update
  // callback, and RequestConsentInfo had found the service before it called Update.
  GetRuntime().Services().Get<platform::ConsentInformation>().LoadAndShowConsentFormIfRequired(
      WhileAlive(&AdMob::OnConsentFormDismissed));
}

void AdMob::OnConsentFormDismissed(std::optional<platform::ConsentError> error) {
  if (error)
    GetLog().Error(error->message);
  InitializeAds();
}

void AdMob::InitializeAds() {
  ads::MobileAds* found = Sdk();
  if (!found)
    return;
  ads::MobileAds& sdk = *found;
  sdk.SetRaiseAdEventsOnMainThread(true);
  sdk.Initialize(WhileAlive(&AdMob::OnAdsInitialized));
}

void AdMob::OnAdsInitialized(const ads::InitializationStatus& status) {
  for (const auto& [name, adapter] : status.GetAdapterStatusMap()) {
    // An adapter that is not ready is only logged; the three loads below go ahead in either case.
    if (adapter.initializationState == ads::AdapterState::kNotReady) {
      GetLog().Info("Adapter: " + name + " not ready.");
    } else {
      GetLog().Info("Adapter: " + name + " is initialized.");
    }
  }
  LoadBannerAd();
  LoadInterstitialAd();
  LoadRewardedAd();
}

ads::AdRequest AdMob::BuildAdRequest() const {
  ads::AdRequest request;
  const platform::ConsentInformation* consent =
      GetRuntime().Services().Find<platform::ConsentInformation>();
  const platform::ConsentStatus status =
      consent ? consent->GetConsentStatus() : platform::ConsentStatus::kUnknown;
  // The status is read afresh for each request, so a change in consent counts from the next load.
  // With no consent SDK the status is kUnknown, and the request therefore carries npa=1, the mark
  // for non-personalised ads; only kNotRequired and kObtained leave it out.
  if (status != platform::ConsentStatus::kNotRequired &&
      status != platform::ConsentStatus::kObtained)
    request.AddExtra("npa", "1");
  return request;
}

void AdMob::LoadBannerAd() {
  // The old banner goes before the SDK is looked up, so without an SDK the slot ends up empty
  // rather than holding a stale banner.
  if (bannerAd) {
    bannerAd->Destroy();
    bannerAd.reset();
  }
  ads::MobileAds* found = Sdk();
  if (!found)
    return;
  ads::MobileAds& sdk = *found;
  const ads::AdSize size =
      sdk.CurrentOrientationAnchoredAdaptiveBannerAdSize(ads::AdSize::kFullWidth);
  bannerAd = std::make_shared<ads::BannerView>(sdk, bannerAdUnitId, size, ads::AdPosition::kBottom);
  // Every later loaded or failed event (the SDK's own refreshes) swaps the
  // two networks' banners again.
  bannerAd->OnBannerAdLoaded().AddListener([] {
    if (YandexAd* secondary = Secondary())
      secondary->DestroyYandexBannerAd();
  });
  bannerAd->OnBannerAdLoadFailed().AddListener([](const ads::AdError&) {
    if (YandexAd* secondary = Secondary())
      secondary->RequestYandexBanner();
  });
  // Loading comes last so that both listeners are in place before any result can arrive.
  bannerAd->LoadAd(BuildAdRequest());
}

void AdMob::LoadInterstitialAd() {
  // This also clears away an ad that has just been shown, since OnInterstitialAdClosed comes
  // straight here.
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  if (ads::MobileAds* sdk = Sdk())
    ads::InterstitialAd::Load(*sdk, interstitialAdUnitId, BuildAdRequest(),
                              WhileAlive(&AdMob::OnInterstitialAdLoaded));
}

void AdMob::OnInterstitialAdLoaded(std::shared_ptr<ads::InterstitialAd> ad,
                                   std::optional<ads::AdError> error) {
  // A missing ad counts as a failure even when no error came with it. The slot was emptied before
  // the load, so it stays empty until a retry succeeds.
  if (!ad || error) {
    RetryLoad("LoadInterstitialAd", "interstitial", interstitialRetrySeconds_);
    return;
  }
  interstitialRetrySeconds_ = kFirstLoadRetrySeconds;
  interstitialAd = std::move(ad);
  RegisterEventHandlers(*interstitialAd);
}

void AdMob::RegisterEventHandlers(ads::InterstitialAd& ad) {
  ad.OnAdFullScreenContentClosed().AddListener(WhileAlive(&AdMob::OnInterstitialAdClosed));
  ad.OnAdFullScreenContentFailed().AddListener(WhileAlive(&AdMob::OnInterstitialAdFailedToShow));
}

void AdMob::OnInterstitialAdClosed() {
  LoadInterstitialAd();
}

// This wait is fixed and separate from the load back-off: interstitialRetrySeconds_ is neither
// used nor changed.
void AdMob::OnInterstitialAdFailedToShow(const ads::AdError&) {
  CallLater("LoadInterstitialAd", kInterstitialAfterFailedShowSeconds);
}

void AdMob::LoadRewardedAd() {
  if (rewardedAd) {
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  GetLog().Info("Loading the rewarded ad.");
  if (ads::MobileAds* sdk = Sdk())
    ads::RewardedAd::Load(*sdk, rewardedAdUnitId, BuildAdRequest(),
                          WhileAlive(&AdMob::OnRewardedAdLoaded));
}

void AdMob::OnRewardedAdLoaded(std::shared_ptr<ads::RewardedAd> ad,
                               std::optional<ads::AdError> error) {
  if (!ad || error) {
    RetryLoad("LoadRewardedAd", "rewarded", rewardedRetrySeconds_);
    return;
  }
  rewardedRetrySeconds_ = kFirstLoadRetrySeconds;
  rewardedAd = std::move(ad);
}

// `retrySeconds` refers to the caller's own member, so the interstitial and rewarded back-offs
// grow independently. Repeated failures wait 2, 4, 8, 16 and 32 s; the next doubling gives 64,
// which is capped, and the wait stays at 60 s. `what` serves only the log line.
void AdMob::RetryLoad(const char* operation, const char* what, double& retrySeconds) {
  const double wait = retrySeconds;
  GetLog().Info(std::string("Primary ") + what + " ad failed to load; retrying in " +
                std::to_string(static_cast<int>(wait)) + " s");
  CallLater(operation, wait);
  retrySeconds = std::min(wait * 2, kMaxLoadRetrySeconds);
}

void AdMob::RegisterEventHandlers(ads::RewardedAd& ad) {
  ad.OnAdFullScreenContentClosed().AddListener(WhileAlive(&AdMob::OnRewardedAdClosed));
  ad.OnAdFullScreenContentFailed().AddListener(WhileAlive(&AdMob::OnRewardedAdFailedToShow));
}

void AdMob::OnRewardedAdClosed() {
  LoadRewardedAd();
}

void AdMob::OnRewardedAdFailedToShow(const ads::AdError&) {
  LoadRewardedAd();
}

void AdMob::ShowInterstitialAd() {
  if (!IsRussian()) {
    if (GetRuntime().Preferences().HasKey(kNoInterstitialsKey))
      return;
    // A primary ad that is missing or cannot be shown falls through to the secondary network
    // below.
    if (interstitialAd && interstitialAd->CanShowAd()) {
      interstitialAd->Show();
      return;
    }
  }
  YandexAd* secondary = Secondary();
  if (!secondary)
    return;
  // The request branch shows nothing in this call: when the ad arrives YandexAd only keeps it, and
  // a later call shows it. Off the Russian path start-up asks for no secondary interstitial, so
  // the first fallback usually ends in this request.
  if (secondary->GetRequestedInterstitial()) {
    secondary->ShowYandexInterstitial();
  } else {
    secondary->RequestYandexInterstitial();
  }
}

void AdMob::ShowRewardedAdWithCallback(std::function<void()> onRewarded) {
  if (IsRussian()) {
    if (YandexAd* secondary = Secondary())
      secondary->ShowRewardedAdWithCallback(std::move(onRewarded));
    return;
  }
  ShowPrimaryRewardedAd(std::move(onRewarded));
}

void AdMob::ShowRewardedAd() {
  ShowPrimaryRewardedAd(nullptr);
}

void AdMob::ShowPrimaryRewardedAd(std::function<void()> onRewarded) {
  if (!rewardedAd || !rewardedAd->CanShowAd())
    return;
  // The SDK pays a show's reward at most once, where it raises events:
  // on the main thread, as InitializeAds asked before any ad was loaded.
  rewardedAd->Show([onRewarded = std::move(onRewarded)](const ads::Reward&) {
    // The action is empty when the call came from ShowRewardedAd, and calling an empty
    // std::function would throw.
    if (onRewarded)
      onRewarded();
  });
  RegisterEventHandlers(*rewardedAd);
}

// No replacement is asked for, so the slot stays empty until a load fills it.
void AdMob::DestroyInterstitialAd() {
  if (!interstitialAd)
    return;
  interstitialAd->Destroy();
  interstitialAd.reset();
}

// LoadBannerAd runs only after SDK initialization, so nothing here brings the primary banner back
// afterwards.
void AdMob::DestroyBannerAd() {
  if (!bannerAd)
    return;
  bannerAd->Destroy();
  bannerAd.reset();
}

void AdMob::OpenUrl(const std::string& url) {
  GetRuntime().Services().Get<engine::UrlOpener>().Open(url);
}

}  // namespace wardlux::app
