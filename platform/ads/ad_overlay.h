#pragma once
// The full-screen layer that interstitial and rewarded ads are shown in: it
// covers the whole screen above everything else, the banner included, with
// the creative fitted into the safe area and letterboxed on a dark
// backdrop, a countdown of whole seconds left in the upper-left corner and a
// close control in the upper-right one. While it is up the backdrop takes
// every press, so nothing below it receives input.
//
// Countdowns run on the frame clock from the frame the ad was shown in:
//   - rewarded: the ad's own time to watch; the close control is there at
//     once, and the reward is earned on the first frame at or after the end;
//   - interstitial: kInterstitialCloseSeconds, after which the close control
//     appears.
// The countdown object goes once it has ended, so "gone" is what an
// automation script waits for. The phone's back key is the layer's too: it
// does what the close control does when that is offered, and nothing
// otherwise; the app below never sees it.
//
// One ad at a time, of either ad network: the screen has one layer, and
// FullScreenAd asks for it. Main thread only. The
// overlay is made once the UI is installed (its input must be latched
// before the overlay looks at the back key in the same phase), and goes
// before its runtime and after its ads.

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "platform/ads/full_screen_ad.h"

namespace wardlux::platform {

class AdOverlay {
 public:
  static constexpr const char* kRootName = "AdOverlay";
  static constexpr double kInterstitialCloseSeconds = 3.0;

  explicit AdOverlay(engine::Runtime& runtime);
  ~AdOverlay();
  AdOverlay(const AdOverlay&) = delete;
  AdOverlay& operator=(const AdOverlay&) = delete;

  // The ad on screen, or none.
  const FullScreenAd* Current() const { return current_; }
  // Seconds left on the countdown of the ad on screen; 0 once it has ended.
  double SecondsLeft() const;
  bool CanClose() const;
  // What the close control does; nothing while it is not offered.
  void Close();

 private:
  friend class FullScreenAd;

  void Present(FullScreenAd& ad);
  // Takes the ad off the screen without reporting anything.
  void Withdraw();
  void Build(const FullScreenAdContent& content);
  void Poll();
  void TakeBackKey();
  void EndCountdown();
  void SetCountdownText(double secondsLeft);
  void OnCreativeTap();

  engine::Runtime& runtime_;
  int hook_ = 0;
  FullScreenAd* current_ = nullptr;
  engine::Ref<engine::SceneObject> root_;
  engine::Ref<engine::SceneObject> countdown_;
  engine::Ref<engine::Text> countdownText_;
  engine::Ref<engine::SceneObject> close_;
  double endsAt_ = 0;
  bool countdownEnded_ = false;
  long shownSeconds_ = -1;
  std::uint64_t presentedAtFrame_ = 0;
  bool impressionDue_ = false;
};

}  // namespace wardlux::platform
