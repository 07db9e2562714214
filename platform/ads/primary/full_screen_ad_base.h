#pragma once
// What the primary network's interstitial and rewarded ads share: a loaded
// ad that can be shown once in the SDK's full-screen overlay, its events,
// and the load behind their static Load.
//
// Events, raised where the SDK raises them (mobile_ads.h): full-screen
// content opened when it covers the screen, impression once it has been
// drawn, clicked for each tap on it, closed when the user leaves it, and
// failed with an error when a show cannot happen (it was shown before, it
// was destroyed, another ad covers the screen, or the network fails the
// show). A destroyed ad reports nothing more, except that a later show
// fails; going, the ad destroys itself.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/ads/ad_kind.h"
#include "platform/ads/primary/ad_error.h"
#include "platform/ads/primary/ad_request.h"

namespace wardlux::platform::primary {

class MobileAds;

// What a rewarded ad pays once watched to the end.
struct Reward {
  std::string type;
  double amount = 0;
};

class FullScreenAdBase {
 public:
  virtual ~FullScreenAdBase();
  FullScreenAdBase(const FullScreenAdBase&) = delete;
  FullScreenAdBase& operator=(const FullScreenAdBase&) = delete;

  // Loaded, not shown yet, not destroyed, and its SDK still there. Any
  // thread.
  bool CanShowAd() const;
  void Destroy();

  engine::Event<>& OnAdFullScreenContentOpened();
  engine::Event<>& OnAdFullScreenContentClosed();
  engine::Event<const AdError&>& OnAdFullScreenContentFailed();
  engine::Event<>& OnAdImpressionRecorded();
  engine::Event<>& OnAdClicked();

  struct Core;

 protected:
  // Runs on the main thread with the loaded ad, or none and the error.
  using Loaded =
      std::function<void(MobileAds& sdk, std::shared_ptr<Core> core, std::optional<AdError> error)>;

  explicit FullScreenAdBase(std::shared_ptr<Core> core) : core_(std::move(core)) {}

  static void LoadCore(MobileAds& sdk, AdKind kind, std::string adUnitId, const AdRequest& request,
                       Loaded loaded);
  // `onReward` runs where events do, when the ad's reward is earned.
  void ShowCore(std::function<void(const Reward&)> onReward);

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace wardlux::platform::primary
