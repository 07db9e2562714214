#pragma once
// A rewarded ad of the primary network: loaded with the static Load, then
// shown once over the whole screen; the reward is earned when its countdown
// ends, and not when the user closes it before (see full_screen_ad_base.h
// for its events).
//
//   RewardedAd::Load(sdk, unitId, request,
//                    [](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) { ... });
//   if (ad->CanShowAd()) ad->Show([](const Reward& reward) { ... });

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/primary/full_screen_ad_base.h"

namespace wardlux::platform::primary {

class RewardedAd final : public FullScreenAdBase {
 public:
  using LoadCompleted =
      std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error)>;

  // Exactly one of the ad and the error arrives, where events run. Any
  // thread.
  static void Load(MobileAds& sdk, std::string adUnitId, const AdRequest& request,
                   LoadCompleted onLoaded);

  // `onUserEarnedReward` runs at most once for the show, where events run.
  void Show(std::function<void(const Reward&)> onUserEarnedReward);

 private:
  using FullScreenAdBase::FullScreenAdBase;
};

}  // namespace wardlux::platform::primary
