#pragma once
// The primary ad network's SDK, as a stand-in of our own that behaves like
// a phone's mobile ads SDK: start-up, and the banner, interstitial and
// rewarded ads (banner_view.h, interstitial_ad.h, rewarded_ad.h) that load
// over the network from the ad server in the config and are shown in the
// banner slot and the full-screen overlay.
//
//   sdk.SetRaiseAdEventsOnMainThread(true);
//   sdk.Initialize([](const InitializationStatus& status) { ... });
//
// Threads, as on a phone: the events and completions the SDK owes app
// code run on the SDK's own thread, until the main-thread option is set;
// from then on they run on the main thread, from a frame (the runtime's
// queue of posted callbacks), never inside the call that caused them. The
// SDK's own work runs on the main thread whatever the option: loads are
// polled there, and the banner and the overlay are shown there. Calls from
// the SDK's thread that touch them are handed to the main thread. An ad's
// listeners are added where its events run, or before the call that
// raises them: the SDK does not lock them.
//
// The banner slot and the overlay are the screen's, shared with the other
// ad network: a banner of this SDK holds the slot until a banner of either
// network replaces it, and a full-screen ad fails to show while another
// covers the screen.
//
// Events still queued when the SDK goes are dropped, and its banner
// leaves the slot if it still holds it. Made on the main thread once the
// UI is installed (see ad_overlay.h); it must go before the runtime, the
// ad server client, the slot and the overlay; ads that outlive it do
// nothing more.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/background_worker.h"
#include "engine/core/runtime.h"
#include "engine/media/picture_fit.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/banner_slot.h"
#include "platform/ads/primary/ad_request.h"
#include "platform/ads/primary/ad_size.h"
#include "platform/ads/primary/initialization_status.h"
#include "platform/ads/primary/mobile_ads_config.h"
#include "platform/ads/primary/sdk_link.h"

namespace wardlux::platform::primary {

class MobileAds {
 public:
  using InitializationCompleted = std::function<void(const InitializationStatus&)>;

  // `client` must be polled by the runtime (InstallAdServerClient); it, the
  // slot and the overlay must outlive the SDK.
  MobileAds(engine::Runtime& runtime, AdServerClient& client, BannerSlot& slot, AdOverlay& overlay,
            MobileAdsConfig config);
  ~MobileAds();
  MobileAds(const MobileAds&) = delete;
  MobileAds& operator=(const MobileAds&) = delete;

  // Raises every later event and completion on the main thread. Any thread.
  void SetRaiseAdEventsOnMainThread(bool onMainThread) { eventsOnMainThread_.store(onMainThread); }
  bool RaisesAdEventsOnMainThread() const { return eventsOnMainThread_.load(); }

  // Starts the SDK; `onInitialized` gets each adapter's state.
  void Initialize(InitializationCompleted onInitialized);

  // The anchored adaptive banner size for the screen as it is now, at
  // `width` dp or AdSize::kFullWidth.
  AdSize CurrentOrientationAnchoredAdaptiveBannerAdSize(int width) const;

  const MobileAdsConfig& Config() const { return config_; }
  // The thread events run on until the option is set.
  std::thread::id SdkThreadId() const { return sdkThreadId_; }

  // For the SDK's ads, main thread only.
  // Runs `event` for app code where the option says.
  void Raise(std::function<void()> event);
  // Loads a creative of `kind` after the config's delay; `done` runs once
  // from a frame unless the load is cancelled first. Returns its id.
  int StartLoad(AdKind kind, const std::string& unitId, const AdRequest& request,
                engine::PictureFit shownSize, AdLoadCallback done);
  void CancelLoad(int id);
  // The screen pixels of `dp` density-independent pixels.
  float Pixels(int dp) const { return static_cast<float>(dp * config_.pixelsPerDp); }
  // The screen's banner slot; its owner tells whose banner holds it.
  BannerSlot& Slot() { return slot_; }
  AdOverlay& Overlay() { return overlay_; }
  // Full-screen ads the overlay shows, kept here so that they go before it.
  int AddFullScreenAd(std::unique_ptr<FullScreenAd> ad);
  FullScreenAd* FindFullScreenAd(int id);
  void DropFullScreenAd(int id);
  const std::shared_ptr<SdkLink>& Link() const { return link_; }
  engine::Runtime& GetRuntime() { return runtime_; }

 private:
  struct PendingLoad {
    int id = 0;
    double startAt = 0;
    platform::AdRequest serverRequest;
    AdLoadCallback done;
    AdLoadPtr load;
  };

  void Poll();

  engine::Runtime& runtime_;
  AdServerClient& client_;
  MobileAdsConfig config_;
  std::shared_ptr<SdkLink> link_ = std::make_shared<SdkLink>();
  std::atomic<bool> eventsOnMainThread_{false};
  BannerSlot& slot_;
  AdOverlay& overlay_;
  std::vector<std::pair<int, std::unique_ptr<FullScreenAd>>> fullScreenAds_;
  std::vector<PendingLoad> loads_;
  int nextId_ = 1;
  int hook_ = 0;
  // Last, so that it stops before the rest goes; events it has not run yet
  // are dropped.
  std::thread::id sdkThreadId_;
  std::unique_ptr<engine::ThreadWorker> sdkThread_;
};

}  // namespace wardlux::platform::primary
