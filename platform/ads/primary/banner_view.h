#pragma once
// A banner of the primary network, anchored to a screen edge:
//
//   AdSize size = sdk.CurrentOrientationAnchoredAdaptiveBannerAdSize(AdSize::kFullWidth);
//   BannerView banner(sdk, unitId, size, AdPosition::kBottom);
//   banner.OnBannerAdLoaded().AddListener([] { ... });
//   banner.OnBannerAdLoadFailed().AddListener([](const AdError& error) { ... });
//   banner.LoadAd(request);
//
// A loaded banner goes into the screen's banner slot at once, unless it
// was hidden, and stays there until it is hidden, destroyed or another
// banner, of either network, takes the slot; from then on hiding or
// destroying this one leaves the other alone, and Show takes the slot back. Each load reports
// loaded or failed to load; a new load replaces one still in flight. Events run where the SDK
// raises them (see mobile_ads.h). A destroyed banner reports nothing more, a load still in flight
// included; going, the banner destroys itself.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "platform/ads/primary/ad_error.h"
#include "platform/ads/primary/ad_request.h"
#include "platform/ads/primary/ad_size.h"

namespace wardlux::platform::primary {

class MobileAds;

// Only the bottom of the screen has a slot.
enum class AdPosition { kBottom };

class BannerView {
 public:
  BannerView(MobileAds& sdk, std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  void LoadAd(const AdRequest& request);
  // Puts the loaded banner back in the slot after Hide.
  void Show();
  void Hide();
  void Destroy();

  engine::Event<>& OnBannerAdLoaded();
  engine::Event<const AdError&>& OnBannerAdLoadFailed();
  engine::Event<>& OnAdImpressionRecorded();
  engine::Event<>& OnAdClicked();

  AdSize Size() const;
  const std::string& AdUnitId() const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace wardlux::platform::primary
