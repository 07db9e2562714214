#pragma once
// An interstitial of the primary network: loaded with the static Load,
// then shown once over the whole screen; see full_screen_ad_base.h for its
// events.
//
//   InterstitialAd::Load(sdk, unitId, request,
//                        [](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
//                          ...
//                        });
//   if (ad->CanShowAd()) ad->Show();

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/primary/full_screen_ad_base.h"

namespace wardlux::platform::primary {

class InterstitialAd final : public FullScreenAdBase {
 public:
  using LoadCompleted =
      std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

  // Exactly one of the ad and the error arrives, where events run. Any
  // thread.
  static void Load(MobileAds& sdk, std::string adUnitId, const AdRequest& request,
                   LoadCompleted onLoaded);

  void Show();

 private:
  using FullScreenAdBase::FullScreenAdBase;
};

}  // namespace wardlux::platform::primary
