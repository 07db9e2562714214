/*
 * Turns a loaded creative into an ad that can be shown once, and reports what happens to it.
 * LoadCore builds a Core and gives the SDK a FullScreenAd, which the Core knows by id alone. Show
 * looks it up on the main thread, and the ad's callbacks return to Core, which raises them for app
 * code. The flags destroyed and canShow are atomic because CanShowAd and Destroy use them on the
 * caller's thread, ahead of the main-thread work.
 */
#include "platform/ads/primary/full_screen_ad_base.h"

#include <utility>

#include "engine/device/device_profile.h"
#include "platform/ads/full_screen_ad.h"
#include "platform/ads/primary/mobile_ads.h"

namespace wardlux::platform::primary {

namespace {

constexpr const char* kDestroyedReason = "The ad was destroyed";
constexpr const char* kNetworkFailedReason = "The network could not show the ad";

}  // namespace

struct FullScreenAdBase::Core : std::enable_shared_from_this<FullScreenAdBase::Core> {
  std::shared_ptr<SdkLink> link;
  std::atomic<bool> destroyed{false};
  std::atomic<bool> canShow{true};
  engine::Event<> opened;
  engine::Event<> closed;
  engine::Event<const AdError&> failed;
  engine::Event<> impression;
  engine::Event<> clicked;
  Reward reward{"Reward", 1};

  // Main thread only: the ad in the SDK's keeping, and who is paid.
  int adId = 0;
  std::function<void(const Reward&)> onReward;

  // Raises `event` unless the ad is destroyed by the time it runs.
  template <typename Handler>
  void Raise(MobileAds& sdk, Handler event) {
    sdk.Raise([core = shared_from_this(), event = std::move(event)] {
      if (!core->destroyed.load())
        event(*core);
    });
  }
  void RaiseFailed(MobileAds& sdk, std::string reason) {
    // A failed show uses the ad up: CanShowAd is false from here on.
    canShow.store(false);
    // Raised even for a destroyed ad: it is the answer to the show.
    sdk.Raise([core = shared_from_this(), error = AdError{std::nullopt, std::move(reason)}] {
      core->failed.Invoke(error);
    });
  }

  FullScreenAdEvents Events(MobileAds& sdk) {
    // Weak, because the ad in the SDK's list holds these callbacks and may stay there for a while
    // after the app has let its object go.
    std::weak_ptr<Core> weak = weak_from_this();
    auto raise = [weak, &sdk](auto event) {
      return [weak, &sdk, event] {
        if (auto core = weak.lock())
          core->Raise(sdk, event);
      };
    };
    FullScreenAdEvents events;
    events.onShown = raise([](Core& c) { c.opened.Invoke(); });
    events.onImpression = raise([](Core& c) { c.impression.Invoke(); });
    events.onClicked = raise([](Core& c) { c.clicked.Invoke(); });
    events.onDismissed = raise([](Core& c) { c.closed.Invoke(); });
    events.onFailedToShow = [weak, &sdk](const std::string& reason) {
      if (auto core = weak.lock())
        core->RaiseFailed(sdk, reason);
    };
    events.onRewarded = [weak, &sdk] {
      auto core = weak.lock();
      if (!core || !core->onReward)
        return;
      // Moved out and then cleared, so a second reward callback finds nothing to pay. Raise still
      // drops the payment if the ad is destroyed before it runs.
      core->Raise(sdk, [pay = std::move(core->onReward)](Core& c) { pay(c.reward); });
      core->onReward = nullptr;
    };
    return events;
  }

  void Show(MobileAds& sdk, std::function<void(const Reward&)> pay) {
    FullScreenAd* ad = sdk.FindFullScreenAd(adId);
    // Destroy sets the flag at once but drops the ad later on the main thread, so either sign
    // alone means there is nothing to show.
    if (destroyed.load() || !ad) {
      RaiseFailed(sdk, kDestroyedReason);
      return;
    }
    // The configured failure applies to a ready ad; in another state the ad answers through its
    // own Show.
    if (ad->State() == FullScreenAdState::kReady && sdk.Config().failToShow) {
      // Frees the ad, so `ad` must not be used past this line.
      sdk.DropFullScreenAd(adId);
      RaiseFailed(sdk, kNetworkFailedReason);
      return;
    }
    canShow.store(false);
    // A repeated show must not replace the payer of the one in progress.
    if (ad->State() == FullScreenAdState::kReady)
      onReward = std::move(pay);
    ad->Show();
  }
};

FullScreenAdBase::~FullScreenAdBase() {
  Destroy();
}

bool FullScreenAdBase::CanShowAd() const {
  return core_->canShow.load() && !core_->destroyed.load() && core_->link->alive.load();
}

void FullScreenAdBase::Destroy() {
  if (core_->destroyed.exchange(true))
    return;
  core_->canShow.store(false);
  RunOnMainThread(core_->link, [core = core_](MobileAds& sdk) {
    sdk.DropFullScreenAd(core->adId);
    // Releases whatever the app's callback captured.
    core->onReward = nullptr;
  });
}

void FullScreenAdBase::ShowCore(std::function<void(const Reward&)> onReward) {
  RunOnMainThread(core_->link, [core = core_, onReward = std::move(onReward)](MobileAds& sdk) {
    core->Show(sdk, onReward);
  });
}

void FullScreenAdBase::LoadCore(MobileAds& sdk, AdKind kind, std::string adUnitId,
                                const AdRequest& request, Loaded loaded) {
  RunOnMainThread(sdk.Link(), [kind, adUnitId = std::move(adUnitId), request,
                               loaded = std::move(loaded)](MobileAds& sdk) {
    // Without a device profile the fit is 0 x 0.
    const engine::DeviceProfile* profile =
        sdk.GetRuntime().Services().Find<engine::DeviceProfile>();
    const engine::PictureFit screen{profile ? profile->screenWidth : 0,
                                    profile ? profile->screenHeight : 0};
    // The load's id is not kept, so it can't be cancelled on its own; the SDK's destructor cancels
    // those left.
    sdk.StartLoad(
        kind, adUnitId, request, screen, [&sdk, kind, adUnitId, loaded](AdLoadResult result) {
          if (auto* error = std::get_if<AdLoadError>(&result)) {
            loaded(sdk, nullptr, AdError{error->kind, error->message});
            return;
          }
          AdCreative& creative = std::get<AdCreative>(result);
          // Made before the ad, since Events takes a weak reference to it, which needs a shared
          // owner to exist. The adId is filled in before the core is handed on, so the first Show
          // can find the ad.
          auto core = std::make_shared<Core>();
          core->link = sdk.Link();
          FullScreenAdContent content;
          content.kind = kind == AdKind::kRewarded ? FullScreenAdKind::kRewarded
                                                   : FullScreenAdKind::kInterstitial;
          content.creative = AdPicture{std::move(creative.picture),
                                       std::move(creative.clickUrl),
                                       {sdk.Pixels(creative.width), sdk.Pixels(creative.height)}};
          content.rewardSeconds = creative.watchSeconds;
          core->adId = sdk.AddFullScreenAd(
              std::make_unique<FullScreenAd>(sdk.Overlay(), std::move(content), core->Events(sdk),
                                             AdSource{kNetworkName, adUnitId}));
          loaded(sdk, std::move(core), std::nullopt);
        });
  });
}

engine::Event<>& FullScreenAdBase::OnAdFullScreenContentOpened() {
  return core_->opened;
}
engine::Event<>& FullScreenAdBase::OnAdFullScreenContentClosed() {
  return core_->closed;
}
engine::Event<const AdError&>& FullScreenAdBase::OnAdFullScreenContentFailed() {
  return core_->failed;
}
engine::Event<>& FullScreenAdBase::OnAdImpressionRecorded() {
  return core_->impression;
}
engine::Event<>& FullScreenAdBase::OnAdClicked() {
  return core_->clicked;
}

}  // namespace wardlux::platform::primary
