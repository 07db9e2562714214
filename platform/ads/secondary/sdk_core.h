#pragma once
// What the secondary SDK's ad objects share: the runtime's ad services, the
// configuration, and the queue their events wait in until a frame delivers
// them. Not for app code; it reaches all this through SecondaryAds.
//
// Every ad object holds an alive token and posts its events with it; an
// event whose token has gone by its frame is dropped, so an object that
// is destroyed, or goes, delivers nothing afterwards. The core goes with
// the SecondaryAds that made it, and with it whatever was still queued;
// the ad objects only hold it weakly, and its ads leave the screen: the
// full-screen ones it keeps, and a banner of its own that still holds the
// slot (the slot's owner says so; a banner of the other network is left).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/core/runtime.h"
#include "engine/media/picture_fit.h"
#include "platform/ads/ad_kind.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/banner_slot.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/secondary/secondary_ads_config.h"

namespace wardlux::platform::secondary {

using AliveToken = std::shared_ptr<int>;

class SdkCore : public std::enable_shared_from_this<SdkCore> {
 public:
  SdkCore(engine::Runtime& runtime, AdServerClient& client, BannerSlot& slot, AdOverlay& overlay,
          SecondaryAdsConfig config);
  ~SdkCore();
  SdkCore(const SdkCore&) = delete;
  SdkCore& operator=(const SdkCore&) = delete;

  // Queues `event` for a later frame, not before `dueAt` on the frame clock.
  void Post(const AliveToken& alive, std::function<void()> event, double dueAt = 0);

  // Asks the ad server for one ad of `kind`; `done` runs from a later frame
  // with the outcome, unless `alive` has gone by then. The load in flight,
  // or none when nothing was sent.
  AdLoadPtr Load(AdKind kind, const std::string& unitId, engine::PictureFit shownSize,
                 const AliveToken& alive, std::function<void(AdLoadResult)> done);

  // A loaded interstitial or rewarded ad from `source`, whose events are
  // posted with `alive`. The core keeps it, so that it goes before the overlay, and
  // it stays until ReleaseFullScreenAd or the core's end.
  FullScreenAd& AddFullScreenAd(FullScreenAdContent content, AdSource source,
                                const AliveToken& alive, FullScreenAdEvents events);
  // An ad on screen stays there until the user closes it: the app may let
  // go of an ad as soon as it is shown, and the user is still watching.
  void ReleaseFullScreenAd(const FullScreenAd* ad);
  // The size a full-screen creative is decoded for: the safe area.
  engine::PictureFit FullScreenSize() const;

  float Density() const;
  engine::Rect SafeArea() const;

  engine::Runtime& GetRuntime() { return runtime_; }
  BannerSlot& Slot() { return slot_; }
  AdOverlay& Overlay() { return overlay_; }
  const SecondaryAdsConfig& Config() const { return config_; }

  bool ageRestrictedUser = false;

 private:
  struct Posted {
    std::weak_ptr<int> alive;
    double dueAt = 0;
    std::function<void()> event;
  };

  void Deliver();
  void DropReleasedAds();

  engine::Runtime& runtime_;
  AdServerClient& client_;
  BannerSlot& slot_;
  AdOverlay& overlay_;
  SecondaryAdsConfig config_;
  int hook_ = 0;
  std::vector<Posted> posted_;
  struct HeldAd {
    std::unique_ptr<FullScreenAd> ad;
    bool released = false;
  };
  std::vector<HeldAd> fullScreenAds_;
};

}  // namespace wardlux::platform::secondary
