/*
 * Takes one banner through loading, showing, hiding and destruction. The public methods hand a
 * lambda holding the shared Core to RunOnMainThread, and the load, the picture and the slot are
 * touched there. Results and taps come back to Core and go out to the listeners through the SDK's
 * Raise. Another banner may take the slot at any time, so Show, Hide and Destroy first ask whether
 * this one still holds it.
 */
#include "platform/ads/primary/banner_view.h"

#include <atomic>
#include <optional>
#include <utility>

#include "platform/ads/primary/mobile_ads.h"

namespace wardlux::platform::primary {

// Shared with queued work, so it can outlive the BannerView that made it.
struct BannerView::Core : std::enable_shared_from_this<BannerView::Core> {
  std::shared_ptr<SdkLink> link;
  std::string adUnitId;
  AdSize size;
  std::atomic<bool> destroyed{false};
  engine::Event<> loaded;
  engine::Event<const AdError&> loadFailed;
  engine::Event<> impression;
  engine::Event<> clicked;

  // Main thread only.
  int loadId = 0;
  std::optional<AdPicture> picture;
  bool hidden = false;

  // Raises `event` unless the banner is gone by the time it runs.
  template <typename Handler>
  void Raise(MobileAds& sdk, Handler event) {
    // The strong reference keeps the listeners alive until the event runs, and the flag is read
    // then, so an event queued before Destroy is dropped too.
    sdk.Raise([core = shared_from_this(), event = std::move(event)] {
      if (!core->destroyed.load())
        event(*core);
    });
  }

  void PutInSlot(MobileAds& sdk) {
    // Weak, so that the slot's handlers don't keep a banner's state alive.
    std::weak_ptr<Core> weak = weak_from_this();
    BannerEvents events;
    events.onImpression = [weak, &sdk] {
      if (auto core = weak.lock())
        core->Raise(sdk, [](Core& c) { c.impression.Invoke(); });
    };
    events.onClicked = [weak, &sdk] {
      if (auto core = weak.lock())
        core->Raise(sdk, [](Core& c) { c.clicked.Invoke(); });
    };
    sdk.Slot().Show(*picture, std::move(events), {&sdk, this, {kNetworkName, adUnitId}});
  }
  // Whether this banner still holds the slot: a banner of either network
  // may have taken it since.
  bool OwnsSlot(MobileAds& sdk) const { return sdk.Slot().IsHeldBy(&sdk, this); }

  void Load(MobileAds& sdk, const AdRequest& request) {
    if (destroyed.load())
      return;
    // Zero matches no load, since the SDK's ids start at 1.
    sdk.CancelLoad(loadId);
    const engine::PictureFit shown{static_cast<int>(sdk.Pixels(size.width)),
                                   static_cast<int>(sdk.Pixels(size.height))};
    std::weak_ptr<Core> weak = weak_from_this();
    // StartLoad only queues, so loadId is set before Loaded can clear it.
    loadId =
        sdk.StartLoad(AdKind::kBanner, adUnitId, request, shown, [weak, &sdk](AdLoadResult result) {
          if (auto core = weak.lock())
            core->Loaded(sdk, std::move(result));
        });
  }

  void Loaded(MobileAds& sdk, AdLoadResult result) {
    loadId = 0;
    if (destroyed.load())
      return;
    if (auto* error = std::get_if<AdLoadError>(&result)) {
      // Copied out of the result, which is gone by the time the event runs.
      Raise(sdk, [error = AdError{error->kind, error->message}](Core& c) {
        c.loadFailed.Invoke(error);
      });
      return;
    }
    const AdCreative& creative = std::get<AdCreative>(result);
    picture = AdPicture{creative.picture,
                        creative.clickUrl,
                        {sdk.Pixels(creative.width), sdk.Pixels(creative.height)}};
    if (!hidden)
      PutInSlot(sdk);
    Raise(sdk, [](Core& c) { c.loaded.Invoke(); });
  }
};

BannerView::BannerView(MobileAds& sdk, std::string adUnitId, AdSize size, AdPosition)
    : core_(std::make_shared<Core>()) {
  core_->link = sdk.Link();
  core_->adUnitId = std::move(adUnitId);
  core_->size = size;
}

BannerView::~BannerView() {
  Destroy();
}

void BannerView::LoadAd(const AdRequest& request) {
  RunOnMainThread(core_->link,
                  [core = core_, request](MobileAds& sdk) { core->Load(sdk, request); });
}

void BannerView::Show() {
  RunOnMainThread(core_->link, [core = core_](MobileAds& sdk) {
    if (core->destroyed.load())
      return;
    core->hidden = false;
    // If the slot is still ours it just has to show again; otherwise the kept picture takes it
    // back. With no picture yet, clearing hidden lets a load in flight fill the slot when it
    // lands.
    if (core->OwnsSlot(sdk))
      sdk.Slot().Show();
    else if (core->picture)
      core->PutInSlot(sdk);
  });
}

void BannerView::Hide() {
  RunOnMainThread(core_->link, [core = core_](MobileAds& sdk) {
    if (core->destroyed.load())
      return;
    core->hidden = true;
    if (core->OwnsSlot(sdk))
      sdk.Slot().Hide();
  });
}

void BannerView::Destroy() {
  // The exchange lets one call through, so the destructor may follow an explicit Destroy. The flag
  // is up before the main thread empties the slot, which silences events meanwhile.
  if (core_->destroyed.exchange(true))
    return;
  RunOnMainThread(core_->link, [core = core_](MobileAds& sdk) {
    sdk.CancelLoad(core->loadId);
    core->loadId = 0;
    if (core->OwnsSlot(sdk))
      sdk.Slot().Destroy();
  });
}

engine::Event<>& BannerView::OnBannerAdLoaded() {
  return core_->loaded;
}
engine::Event<const AdError&>& BannerView::OnBannerAdLoadFailed() {
  return core_->loadFailed;
}
engine::Event<>& BannerView::OnAdImpressionRecorded() {
  return core_->impression;
}
engine::Event<>& BannerView::OnAdClicked() {
  return core_->clicked;
}
AdSize BannerView::Size() const {
  return core_->size;
}
const std::string& BannerView::AdUnitId() const {
  return core_->adUnitId;
}

}  // namespace wardlux::platform::primary
