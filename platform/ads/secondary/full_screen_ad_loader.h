#pragma once
// What the interstitial and the rewarded loaders of the secondary network
// have in common: each load asks the ad server for one ad of the loader's
// kind, decoded for the safe area, and ends in a loaded event that carries
// a new ad object, or in failed to load with a message. Loads may overlap;
// each reports on its own. Once the loader goes, its loads are cancelled
// and nothing more is reported.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/secondary/ad_event_args.h"
#include "platform/ads/secondary/sdk_core.h"
#include "platform/ads/secondary/secondary_ads.h"

namespace wardlux::platform::secondary {

template <typename Self, typename Ad, typename LoadedArgs>
class FullScreenAdLoader {
 public:
  template <typename Args>
  using AdEvent = engine::Event<Self&, const Args&>;

  ~FullScreenAdLoader() {
    alive_.reset();
    for (const AdLoadPtr& load : loads_)
      load->Cancel();
  }
  FullScreenAdLoader(const FullScreenAdLoader&) = delete;
  FullScreenAdLoader& operator=(const FullScreenAdLoader&) = delete;

  AdEvent<LoadedArgs>& OnAdLoaded() { return onAdLoaded_; }
  AdEvent<AdFailedToLoadEventArgs>& OnAdFailedToLoad() { return onAdFailedToLoad_; }

  void LoadAd(const AdRequestConfiguration& configuration) {
    std::shared_ptr<SdkCore> core = core_.lock();
    if (!core)
      return;
    std::erase_if(loads_, [](const AdLoadPtr& load) { return load->IsDone(); });
    AdLoadPtr load = core->Load(kind_, configuration.adUnitId, core->FullScreenSize(), alive_,
                                [this, unitId = configuration.adUnitId](AdLoadResult result) {
                                  Loaded(unitId, std::move(result));
                                });
    if (load)
      loads_.push_back(std::move(load));
  }

 protected:
  FullScreenAdLoader(SecondaryAds& sdk, AdKind kind)
      : core_(CoreOf(sdk)), kind_(kind), alive_(std::make_shared<int>(0)) {}

 private:
  void Loaded(const std::string& unitId, AdLoadResult result) {
    std::shared_ptr<SdkCore> core = core_.lock();
    if (!core)
      return;
    Self& self = static_cast<Self&>(*this);
    if (const AdLoadError* error = std::get_if<AdLoadError>(&result)) {
      onAdFailedToLoad_.Invoke(self, AdFailedToLoadEventArgs{error->message});
      return;
    }
    AdCreative& creative = std::get<AdCreative>(result);
    FullScreenAdContent content;
    content.kind =
        kind_ == AdKind::kRewarded ? FullScreenAdKind::kRewarded : FullScreenAdKind::kInterstitial;
    content.creative = AdPicture{std::move(creative.picture),
                                 std::move(creative.clickUrl),
                                 {static_cast<float>(creative.width) * core->Density(),
                                  static_cast<float>(creative.height) * core->Density()}};
    content.rewardSeconds = creative.watchSeconds;
    onAdLoaded_.Invoke(self, LoadedArgs{std::make_shared<Ad>(core, std::move(content),
                                                             AdSource{kNetworkName, unitId})});
  }

  std::weak_ptr<SdkCore> core_;
  AdKind kind_;
  AliveToken alive_;
  std::vector<AdLoadPtr> loads_;
  AdEvent<LoadedArgs> onAdLoaded_;
  AdEvent<AdFailedToLoadEventArgs> onAdFailedToLoad_;
};

}  // namespace wardlux::platform::secondary
