#pragma once
// What an interstitial and a rewarded ad of the secondary network have in
// common: one loaded creative that can be shown once in the AdOverlay, and
// the events of that show, each delivered from a later frame than the one
// it happened in. A show that cannot happen (the ad was shown already,
// another ad is up, or the network is set to fail shows) reports failed to
// show. Destroying the ad ends its events, queued ones included; so does
// its going. An ad on screen then stays until the user closes it, as the
// app may let go of it the moment it is shown.
//
// The ad objects are made by their loaders and handed over in the loaded
// event.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/secondary/ad_event_args.h"
#include "platform/ads/secondary/sdk_core.h"

namespace wardlux::platform::secondary {

template <typename Self>
class FullScreenAdObject {
 public:
  template <typename Args>
  using AdEvent = engine::Event<Self&, const Args&>;

  ~FullScreenAdObject() { Destroy(); }
  FullScreenAdObject(const FullScreenAdObject&) = delete;
  FullScreenAdObject& operator=(const FullScreenAdObject&) = delete;

  AdEvent<AdEventArgs>& OnAdClicked() { return onAdClicked_; }
  AdEvent<AdEventArgs>& OnAdShown() { return onAdShown_; }
  AdEvent<AdFailureEventArgs>& OnAdFailedToShow() { return onAdFailedToShow_; }
  AdEvent<AdEventArgs>& OnAdImpression() { return onAdImpression_; }
  AdEvent<AdEventArgs>& OnAdDismissed() { return onAdDismissed_; }

  void Show() {
    std::shared_ptr<SdkCore> core = core_.lock();
    if (!core || !alive_)
      return;
    if (core->Config().failToShow) {
      core->Post(alive_, [this] {
        onAdFailedToShow_.Invoke(Me(), AdFailureEventArgs{"The ad network refused to show the ad"});
      });
      return;
    }
    ad_->Show();
  }

  void Destroy() {
    if (!alive_)
      return;
    alive_.reset();
    if (std::shared_ptr<SdkCore> core = core_.lock())
      core->ReleaseFullScreenAd(ad_);
    ad_ = nullptr;
  }

 protected:
  FullScreenAdObject(const std::shared_ptr<SdkCore>& core, FullScreenAdContent content,
                     AdSource source)
      : core_(core), alive_(std::make_shared<int>(0)) {
    FullScreenAdEvents events;
    events.onShown = [this] { onAdShown_.Invoke(Me(), AdEventArgs{}); };
    events.onImpression = [this] { onAdImpression_.Invoke(Me(), AdEventArgs{}); };
    events.onClicked = [this] { onAdClicked_.Invoke(Me(), AdEventArgs{}); };
    events.onFailedToShow = [this](const std::string& reason) {
      onAdFailedToShow_.Invoke(Me(), AdFailureEventArgs{reason});
    };
    events.onDismissed = [this] { onAdDismissed_.Invoke(Me(), AdEventArgs{}); };
    events.onRewarded = [this] { onRewarded_.Invoke(Me(), AdEventArgs{}); };
    ad_ = &core->AddFullScreenAd(std::move(content), std::move(source), alive_, std::move(events));
  }

  // Raised only for a rewarded ad, whose class offers it.
  AdEvent<AdEventArgs> onRewarded_;

 private:
  Self& Me() { return static_cast<Self&>(*this); }

  std::weak_ptr<SdkCore> core_;
  AliveToken alive_;
  // Held by the core; valid while the core and alive_ are.
  FullScreenAd* ad_ = nullptr;
  AdEvent<AdEventArgs> onAdClicked_;
  AdEvent<AdEventArgs> onAdShown_;
  AdEvent<AdFailureEventArgs> onAdFailedToShow_;
  AdEvent<AdEventArgs> onAdImpression_;
  AdEvent<AdEventArgs> onAdDismissed_;
};

}  // namespace wardlux::platform::secondary
