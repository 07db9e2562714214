#pragma once
// Shows one banner at a time in a slot at the bottom centre of the screen,
// just above the safe area's bottom inset, drawn over the app. While a
// banner is shown the slot keeps its strip of the screen (ReservedInsets),
// so the app's safe-area root ends above it and no row or button lies
// underneath; hiding or destroying the banner gives the strip back.
//
// A banner wider than the safe area is scaled down to fit its width. A tap
// on it opens its click URL through the runtime's UrlOpener and reports
// clicked, then left application; the next frame the app runs again
// reports returned to application. An opened URL does not stop a phone-
// shaped front end (the desktop hands it to the browser, a headless run
// records it), so that is always the frame after the tap.
//
// There is one slot for both ad networks, as a phone has one bottom strip:
// a banner of one network put in the slot replaces the other's. Each
// banner goes in with its owner, whose keys let an SDK tell whether its
// own banner still holds the slot before it hides or removes what is
// there.
//
// Main thread only. The slot must go before its runtime; going, it takes
// its banner off the screen.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "platform/ads/ad_picture.h"
#include "platform/ads/ad_source.h"

namespace wardlux::platform {

struct BannerEvents {
  std::function<void()> onImpression;
  std::function<void()> onClicked;
  std::function<void()> onLeftApplication;
  std::function<void()> onReturnedToApplication;
};

// Whose banner is in the slot: the SDK that put it there and that SDK's own
// key for the banner (any address that is unique while the banner lives),
// and where the banner came from.
struct BannerOwner {
  const void* sdk = nullptr;
  const void* banner = nullptr;
  AdSource source;
};

class BannerSlot {
 public:
  static constexpr const char* kRootName = "AdBanner";

  explicit BannerSlot(engine::Runtime& runtime);
  ~BannerSlot();
  BannerSlot(const BannerSlot&) = delete;
  BannerSlot& operator=(const BannerSlot&) = delete;

  // Puts `creative` in the slot, replacing any banner there, whoever owns
  // it, and shows it. Impression is reported once per banner, the first
  // time it is shown.
  void Show(const AdPicture& creative, BannerEvents events, BannerOwner owner = {});
  // Shows the banner in the slot again after Hide; false when there is none.
  bool Show();
  // Takes the banner off the screen but keeps it for a later Show().
  void Hide();
  // Removes the banner; nothing is reported for it from then on.
  void Destroy();
  // Whether a banner may be on screen at all: the app bars it from screens
  // that leave no room for one. A barred slot keeps its banner off the
  // screen, gives its strip back and reports no impression; allowed again,
  // it shows the banner unless it was hidden meanwhile.
  void SetAllowed(bool allowed);
  bool IsAllowed() const { return allowed_; }

  bool HasBanner() const { return root_.Get() != nullptr; }
  bool IsShown() const;
  // The owner of the banner in the slot; none while there is no banner.
  const BannerOwner* Owner() const { return HasBanner() ? &owner_ : nullptr; }
  // Whether the banner in the slot is one `sdk` put there; with `banner`,
  // that very one.
  bool IsHeldBy(const void* sdk) const;
  bool IsHeldBy(const void* sdk, const void* banner) const;
  // Where a tap on the banner in the slot leads; "" while there is none.
  const std::string& ClickUrl() const { return clickUrl_; }
  // Where the banner is drawn, screen pixels from the lower-left corner.
  engine::Vector2 ShownSize() const { return shownSize_; }
  float ShownBottom() const { return shownBottom_; }

 private:
  void Build(const AdPicture& creative);
  // Shows the banner when it is wanted and allowed, else takes it off.
  void Apply();
  void Reserve(bool shown);
  void OnTap();
  void Poll();
  void ReportImpression();

  engine::Runtime& runtime_;
  int hook_ = 0;
  engine::Ref<engine::SceneObject> root_;
  BannerEvents events_;
  BannerOwner owner_;
  std::string clickUrl_;
  bool impressionReported_ = false;
  // Shown by the SDK (and not hidden since); allowed by the app.
  bool wanted_ = false;
  bool allowed_ = true;
  // The frame a click-through left the app in, while its return is due.
  std::uint64_t leftAtFrame_ = 0;
  bool returnDue_ = false;
  engine::Vector2 shownSize_;
  float shownBottom_ = 0;
};

}  // namespace wardlux::platform
