#include "app/ads/panel_ads.h"

#include "app/ads/ad_mob.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "platform/ads/banner_slot.h"

namespace wardlux::app {

void PanelAds::OnFrame() {
  Update(appPanel && appPanel->ActiveInHierarchy());
}

void PanelAds::OnEnd() {
  // The slot outlives the scene; a banner must not stay barred because the
  // screen that barred it has gone.
  ShowBanner(true);
}

void PanelAds::Update(bool panelShown) {
  if (panelShown_ == panelShown)
    return;
  const bool wentHome = panelShown_.value_or(false) && !panelShown;
  panelShown_ = panelShown;
  ShowBanner(panelShown);
  if (!wentHome)
    return;
  const double now = Clock().Now();
  if (lastInterstitialAt_ && now - *lastInterstitialAt_ < minimumInterstitialIntervalSeconds)
    return;
  if (AdMob* ads = AdMob::instance.Get()) {
    lastInterstitialAt_ = now;
    ads->ShowInterstitialAd();
  }
}

void PanelAds::ShowBanner(bool shown) {
  if (platform::BannerSlot* slot = GetRuntime().Services().Find<platform::BannerSlot>())
    slot->SetAllowed(shown);
}

}  // namespace wardlux::app
