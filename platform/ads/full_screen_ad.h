#pragma once
// One interstitial or rewarded ad that can be shown once in the screen's
// AdOverlay. A show that cannot happen (this ad was already shown, it was
// destroyed, or another ad covers the screen) reports failed to show with
// the reason and changes nothing else.
//
// Events, all on the main thread, in this order for a show: shown, then
// impression on the next frame (the creative has been drawn once), clicked
// for each tap on the creative (its click URL goes to the UrlOpener),
// rewarded once when a rewarded ad's countdown completes on the frame
// clock, and dismissed when the user closes it. A rewarded ad closed before
// its countdown completes earns nothing. Destroying an ad that is on screen
// takes it off and reports nothing more.
//
// The overlay is shared by both ad networks, as a phone has one full-screen
// layer: an ad of one network cannot be shown while the other's is up.
//
// The ad must not outlive its overlay; going, it destroys itself.

#include <functional>
#include <string>

#include "platform/ads/ad_picture.h"
#include "platform/ads/ad_source.h"

namespace wardlux::platform {

class AdOverlay;

enum class FullScreenAdKind { kInterstitial, kRewarded };

struct FullScreenAdEvents {
  std::function<void()> onShown;
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void(const std::string& reason)> onFailedToShow;
  std::function<void()> onDismissed;
  std::function<void()> onRewarded;
};

struct FullScreenAdContent {
  FullScreenAdKind kind = FullScreenAdKind::kInterstitial;
  AdPicture creative;
  // A rewarded ad's time to watch for its reward.
  double rewardSeconds = 0;
};

// kFailed: a show was refused while another ad covered the screen. A
// full-screen ad is shown at most once, so one that failed to show stays
// unusable, as it would after a show; its app loads another.
enum class FullScreenAdState { kReady, kShowing, kFinished, kFailed, kDestroyed };

class FullScreenAd {
 public:
  FullScreenAd(AdOverlay& overlay, FullScreenAdContent content, FullScreenAdEvents events,
               AdSource source = {});
  ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  void Show();
  void Destroy();

  FullScreenAdState State() const { return state_; }
  const FullScreenAdContent& Content() const { return content_; }
  const FullScreenAdEvents& Events() const { return events_; }
  const AdSource& Source() const { return source_; }

 private:
  friend class AdOverlay;

  AdOverlay& overlay_;
  FullScreenAdContent content_;
  FullScreenAdEvents events_;
  AdSource source_;
  FullScreenAdState state_ = FullScreenAdState::kReady;
};

}  // namespace wardlux::platform
