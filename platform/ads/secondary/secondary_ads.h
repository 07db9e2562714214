#pragma once
// The secondary ad network's SDK, as a stand-in of our own that behaves
// like the phone's: the network-wide settings and the screen utility here,
// and the ad objects made from it (banner.h, interstitial.h,
// rewarded_ad.h), which load their ads from the network's ad server
// through the runtime's AdServerClient and show them in the BannerSlot and
// the AdOverlay.
//
// Every event of every ad object is delivered on the main thread, from the
// poll phase of a frame, never inside the call that caused it. Once this
// object goes, its ads leave the screen, and the ad objects made from it
// do nothing and deliver nothing more, queued events included.
//
// Main thread only. The client, the slot and the overlay must outlive it.

#include <memory>

#include "engine/core/runtime.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/banner_slot.h"
#include "platform/ads/secondary/secondary_ads_config.h"

namespace wardlux::platform::secondary {

class SdkCore;
class SecondaryAds;
std::shared_ptr<SdkCore> CoreOf(const SecondaryAds& sdk);

class SecondaryAds {
 public:
  SecondaryAds(engine::Runtime& runtime, AdServerClient& client, BannerSlot& slot,
               AdOverlay& overlay, SecondaryAdsConfig config);
  ~SecondaryAds();
  SecondaryAds(const SecondaryAds&) = delete;
  SecondaryAds& operator=(const SecondaryAds&) = delete;

  // Whether the user is to be served ads fit for children; every later
  // request tells the ad server.
  void SetAgeRestrictedUser(bool ageRestricted);

  // A width in screen pixels as density-independent pixels, rounded.
  int ConvertPixelsToDp(int pixels) const;

 private:
  friend std::shared_ptr<SdkCore> CoreOf(const SecondaryAds& sdk);

  std::shared_ptr<SdkCore> core_;
};

}  // namespace wardlux::platform::secondary
