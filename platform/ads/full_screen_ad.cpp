/*
 * Decides whether an ad may still be shown, and either hands it to the overlay or reports the
 * reason it cannot. The code here sets just the failed and destroyed states; an ad must be ready,
 * and the overlay free, to be presented.
 */
#include "platform/ads/full_screen_ad.h"

#include "platform/ads/ad_overlay.h"

namespace wardlux::platform {

FullScreenAd::FullScreenAd(AdOverlay& overlay, FullScreenAdContent content,
                           FullScreenAdEvents events, AdSource source)
    : overlay_(overlay),
      content_(std::move(content)),
      events_(std::move(events)),
      source_(std::move(source)) {}

FullScreenAd::~FullScreenAd() {
  Destroy();
}

void FullScreenAd::Show() {
  const char* reason = nullptr;
  if (state_ == FullScreenAdState::kDestroyed)
    reason = "The ad was destroyed";
  else if (state_ == FullScreenAdState::kFailed)
    reason = "The ad already failed to show";
  else if (state_ != FullScreenAdState::kReady)
    reason = "The ad was already shown";
  else if (overlay_.Current()) {
    reason = "Another ad is on screen";
    // Only this refusal changes the state, and it does so before the event, so a handler that
    // calls Show again is told the ad already failed.
    state_ = FullScreenAdState::kFailed;
  }
  if (reason) {
    if (events_.onFailedToShow)
      events_.onFailedToShow(reason);
    return;
  }
  overlay_.Present(*this);
}

void FullScreenAd::Destroy() {
  if (state_ == FullScreenAdState::kDestroyed)
    return;
  // Checked so that destroying an ad that is not on screen leaves another one showing undisturbed.
  if (overlay_.Current() == this)
    overlay_.Withdraw();
  state_ = FullScreenAdState::kDestroyed;
}

}  // namespace wardlux::platform
