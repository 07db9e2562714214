#pragma once
// The secondary network's interstitial ad and its loader. The overlay
// offers its close control once its countdown has run (ad_overlay.h).
//
//   InterstitialAdLoader loader(sdk);
//   loader.OnAdLoaded().AddListener([&](auto&, const auto& args) {
//     interstitial = args.interstitial;
//   });
//   loader.LoadAd({"demo-interstitial-yandex"});

#include <memory>

#include "platform/ads/secondary/full_screen_ad_loader.h"
#include "platform/ads/secondary/full_screen_ad_object.h"

namespace wardlux::platform::secondary {

class Interstitial : public FullScreenAdObject<Interstitial> {
 public:
  // Made by InterstitialAdLoader.
  Interstitial(const std::shared_ptr<SdkCore>& core, FullScreenAdContent content, AdSource source)
      : FullScreenAdObject(core, std::move(content), std::move(source)) {}
};

class InterstitialAdLoader
    : public FullScreenAdLoader<InterstitialAdLoader, Interstitial, InterstitialAdLoadedEventArgs> {
 public:
  explicit InterstitialAdLoader(SecondaryAds& sdk)
      : FullScreenAdLoader(sdk, AdKind::kInterstitial) {}
};

}  // namespace wardlux::platform::secondary
