#pragma once
// One banner of the secondary network: made for an ad unit, a size and a
// screen position, then loaded; once loaded it can be shown in the
// BannerSlot. The creative is fitted into the size, keeping its shape, and
// shown at the screen's density.
//
// Events: loaded or failed to load for each load; impression the first time
// a loaded banner is shown; clicked, then left application, for a tap on
// it, and returned to application when the app runs again. A new load
// replaces one still in flight; what it loads is shown by the next Show,
// which also takes the slot back from a banner that replaced this one.
// Destroying the banner cancels its load, takes it off the screen unless
// another banner has taken the slot, and ends its events, queued ones
// included; so does its going.

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/ads/ad_picture.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/secondary/ad_event_args.h"
#include "platform/ads/secondary/banner_ad_size.h"
#include "platform/ads/secondary/sdk_core.h"

namespace wardlux::platform::secondary {

class SecondaryAds;

class Banner {
 public:
  template <typename Args>
  using AdEvent = engine::Event<Banner&, const Args&>;

  Banner(SecondaryAds& sdk, std::string adUnitId, BannerAdSize size, AdPosition position);
  ~Banner();
  Banner(const Banner&) = delete;
  Banner& operator=(const Banner&) = delete;

  AdEvent<AdEventArgs>& OnAdLoaded() { return onAdLoaded_; }
  AdEvent<AdFailedToLoadEventArgs>& OnAdFailedToLoad() { return onAdFailedToLoad_; }
  AdEvent<AdEventArgs>& OnLeftApplication() { return onLeftApplication_; }
  AdEvent<AdEventArgs>& OnReturnedToApplication() { return onReturnedToApplication_; }
  AdEvent<AdEventArgs>& OnAdClicked() { return onAdClicked_; }
  AdEvent<AdEventArgs>& OnImpression() { return onImpression_; }

  void LoadAd(const AdRequest& request);
  // Shows the loaded banner; nothing before it has loaded.
  void Show();
  void Destroy();

 private:
  void Loaded(int load, AdLoadResult result);
  // Whether this banner still holds the slot: a banner of either network
  // may have taken it since.
  bool HoldsSlot(SdkCore& core) const { return core.Slot().IsHeldBy(&core, this); }
  template <typename Args>
  void Raise(AdEvent<Args>& event, Args args);

  std::weak_ptr<SdkCore> core_;
  std::string adUnitId_;
  BannerAdSize size_;
  AliveToken alive_;
  AdLoadPtr load_;
  // Counts loads, so that the outcome of one a later load replaced, still
  // queued, is dropped.
  int loads_ = 0;
  std::optional<AdPicture> picture_;
  // Whether the picture this banner put in the slot is picture_, not that
  // of an earlier load; the slot's owner says whether it is still there.
  bool slotHasPicture_ = false;

  AdEvent<AdEventArgs> onAdLoaded_;
  AdEvent<AdFailedToLoadEventArgs> onAdFailedToLoad_;
  AdEvent<AdEventArgs> onLeftApplication_;
  AdEvent<AdEventArgs> onReturnedToApplication_;
  AdEvent<AdEventArgs> onAdClicked_;
  AdEvent<AdEventArgs> onImpression_;
};

}  // namespace wardlux::platform::secondary
