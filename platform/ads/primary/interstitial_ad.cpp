/*
 * Adds a typed completion to the shared load, and shows without a reward callback.
 */
#include "platform/ads/primary/interstitial_ad.h"

#include <utility>

#include "platform/ads/primary/mobile_ads.h"

namespace wardlux::platform::primary {

void InterstitialAd::Load(MobileAds& sdk, std::string adUnitId, const AdRequest& request,
                          LoadCompleted onLoaded) {
  LoadCore(sdk, AdKind::kInterstitial, std::move(adUnitId), request,
           [onLoaded = std::move(onLoaded)](MobileAds& sdk, std::shared_ptr<Core> core,
                                            std::optional<AdError> error) {
             std::shared_ptr<InterstitialAd> ad;
             // Plain new, since make_shared can't reach the non-public constructor.
             if (core)
               ad.reset(new InterstitialAd(std::move(core)));
             // The event holds the ad: if it is dropped or there is no callback, the last
             // reference goes and the ad destroys itself.
             sdk.Raise([onLoaded, ad = std::move(ad), error = std::move(error)] {
               if (onLoaded)
                 onLoaded(ad, error);
             });
           });
}

void InterstitialAd::Show() {
  ShowCore(nullptr);
}

}  // namespace wardlux::platform::primary
