#pragma once
// The secondary network's rewarded ad and its loader. The reward is earned
// once, when the ad's countdown completes on screen; an ad closed before
// then earns nothing (ad_overlay.h).

#include <memory>

#include "platform/ads/secondary/full_screen_ad_loader.h"
#include "platform/ads/secondary/full_screen_ad_object.h"

namespace wardlux::platform::secondary {

class RewardedAd : public FullScreenAdObject<RewardedAd> {
 public:
  // Made by RewardedAdLoader.
  RewardedAd(const std::shared_ptr<SdkCore>& core, FullScreenAdContent content, AdSource source)
      : FullScreenAdObject(core, std::move(content), std::move(source)) {}

  AdEvent<AdEventArgs>& OnRewarded() { return onRewarded_; }
};

class RewardedAdLoader
    : public FullScreenAdLoader<RewardedAdLoader, RewardedAd, RewardedAdLoadedEventArgs> {
 public:
  explicit RewardedAdLoader(SecondaryAds& sdk) : FullScreenAdLoader(sdk, AdKind::kRewarded) {}
};

}  // namespace wardlux::platform::secondary
