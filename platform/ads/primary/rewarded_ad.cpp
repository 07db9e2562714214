/*
 * Builds the rewarded ad on the loading and showing of FullScreenAdBase, wrapping a loaded core in
 * an ad object before the listener hears of it.
 */
#include "platform/ads/primary/rewarded_ad.h"

#include <utility>

#include "platform/ads/primary/mobile_ads.h"

namespace wardlux::platform::primary {

void RewardedAd::Load(MobileAds& sdk, std::string adUnitId, const AdRequest& request,
                      LoadCompleted onLoaded) {
  LoadCore(sdk, AdKind::kRewarded, std::move(adUnitId), request,
           [onLoaded = std::move(onLoaded)](MobileAds& sdk, std::shared_ptr<Core> core,
                                            std::optional<AdError> error) {
             std::shared_ptr<RewardedAd> ad;
             if (core)
               ad.reset(new RewardedAd(std::move(core)));
             // The closure carries the ad to the listener; one that keeps no copy of `ad` lets it
             // go along with the closure.
             sdk.Raise([onLoaded, ad = std::move(ad), error = std::move(error)] {
               if (onLoaded)
                 onLoaded(ad, error);
             });
           });
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
  ShowCore(std::move(onUserEarnedReward));
}

}  // namespace wardlux::platform::primary
