/*
 * Runs the secondary network's loads and events through one queue, emptied by a hook in the poll
 * phase of the frame. Load outcomes and the overlay's reports both enter it through Post, and
 * Deliver runs those that are due and whose token still lives. Full-screen ads are kept here too,
 * until they are both released and off the screen. The core must be owned by a shared_ptr, as its
 * callbacks find it through weak_from_this.
 */
#include "platform/ads/secondary/sdk_core.h"

#include <cmath>
#include <utility>

#include "engine/core/frame_clock.h"
#include "engine/device/device_profile.h"
#include "engine/ui/screen_size.h"

namespace wardlux::platform::secondary {

SdkCore::SdkCore(engine::Runtime& runtime, AdServerClient& client, BannerSlot& slot,
                 AdOverlay& overlay, SecondaryAdsConfig config)
    : runtime_(runtime),
      client_(client),
      slot_(slot),
      overlay_(overlay),
      config_(std::move(config)) {
  hook_ = runtime_.AddFrameHook(engine::FramePhase::kPoll, [this] { Deliver(); });
}

// The hook holds a bare `this`, so it has to go. Weak pointers to the core have already expired
// here, so events the ads report while they are cleared are dropped.
SdkCore::~SdkCore() {
  runtime_.RemoveFrameHook(hook_);
  fullScreenAds_.clear();
  if (slot_.IsHeldBy(this))
    slot_.Destroy();
}

void SdkCore::Post(const AliveToken& alive, std::function<void()> event, double dueAt) {
  posted_.push_back({alive, dueAt, std::move(event)});
  runtime_.RequestNextFrame();
}

AdLoadPtr SdkCore::Load(AdKind kind, const std::string& unitId, engine::PictureFit shownSize,
                        const AliveToken& alive, std::function<void(AdLoadResult)> done) {
  // The delay counts from the request, not from the answer: with 1 second asked for at 10, an
  // answer at 10.4 waits until 11, and one at 12.5 goes out with the next delivery.
  const double dueAt = runtime_.Clock().Now() + config_.loadDelaySeconds;
  // Nothing is sent, but the failure takes the same queue and delay as a real outcome; callers
  // must expect the null load.
  if (config_.neverFill) {
    AdLoadResult noFill =
        AdLoadError{AdLoadErrorKind::kNoFill,
                    "no " + std::string(AdKindName(kind)) + " ad to show (no fill)", 0};
    Post(
        alive, [done = std::move(done), noFill = std::move(noFill)] { done(noFill); }, dueAt);
    return nullptr;
  }
  platform::AdRequest request;
  request.network = kNetworkName;
  request.serverUrl = config_.serverUrl;
  request.unitId = unitId;
  request.kind = kind;
  request.extras = {{"age_restricted", ageRestrictedUser ? "1" : "0"}};
  request.shownSize = shownSize;
  request.timeoutSeconds = config_.timeoutSeconds;
  std::weak_ptr<SdkCore> self = weak_from_this();
  // Held weakly, so that a request in flight does not keep alive the token of an owner that has
  // let go of it.
  std::weak_ptr<int> weakAlive = alive;
  return client_.Load(std::move(request), [self, weakAlive, dueAt,
                                           done = std::move(done)](AdLoadResult result) mutable {
    std::shared_ptr<SdkCore> core = self.lock();
    AliveToken token = weakAlive.lock();
    if (!core || !token)
      return;
    core->Post(
        token, [done = std::move(done), result = std::move(result)] { done(result); }, dueAt);
  });
}

FullScreenAd& SdkCore::AddFullScreenAd(FullScreenAdContent content, AdSource source,
                                       const AliveToken& alive, FullScreenAdEvents events) {
  std::weak_ptr<SdkCore> self = weak_from_this();
  std::weak_ptr<int> weakAlive = alive;
  // The overlay reports inside the calls that cause its events; they wait
  // here for a later frame.
  auto posted = [self, weakAlive](std::function<void()> event) -> std::function<void()> {
    // An empty callback stays empty; wrapped, it would throw when the queue called it.
    if (!event)
      return {};
    // The token is checked when the event happens and again in Deliver, since the owner may go in
    // between. `event` is copied into the queue, so the callback can fire again.
    return [self, weakAlive, event = std::move(event)] {
      std::shared_ptr<SdkCore> core = self.lock();
      AliveToken token = weakAlive.lock();
      if (core && token)
        core->Post(token, event);
    };
  };
  FullScreenAdEvents wrapped;
  wrapped.onShown = posted(std::move(events.onShown));
  wrapped.onImpression = posted(std::move(events.onImpression));
  wrapped.onClicked = posted(std::move(events.onClicked));
  wrapped.onDismissed = posted(std::move(events.onDismissed));
  wrapped.onRewarded = posted(std::move(events.onRewarded));
  if (events.onFailedToShow) {
    // Wrapped by hand because it takes an argument; `reason` is copied, as the reference may not
    // outlast the call.
    wrapped.onFailedToShow = [self, weakAlive,
                              event = std::move(events.onFailedToShow)](const std::string& reason) {
      std::shared_ptr<SdkCore> core = self.lock();
      AliveToken token = weakAlive.lock();
      if (core && token)
        core->Post(token, [event, reason] { event(reason); });
    };
  }
  // Each ad has its own allocation, so the returned reference stays good when the vector grows or
  // drops other ads.
  fullScreenAds_.push_back({std::make_unique<FullScreenAd>(overlay_, std::move(content),
                                                           std::move(wrapped), std::move(source))});
  return *fullScreenAds_.back().ad;
}

void SdkCore::ReleaseFullScreenAd(const FullScreenAd* ad) {
  for (HeldAd& held : fullScreenAds_) {
    if (held.ad.get() == ad)
      held.released = true;
  }
  DropReleasedAds();
}

// An ad released while showing survives this pass; Deliver calls it again on later frames, until
// the ad has left the screen.
void SdkCore::DropReleasedAds() {
  std::erase_if(fullScreenAds_, [](const HeldAd& held) {
    return held.released && held.ad->State() != FullScreenAdState::kShowing;
  });
}

engine::PictureFit SdkCore::FullScreenSize() const {
  const engine::Rect safe = SafeArea();
  return {static_cast<int>(std::lround(safe.width)), static_cast<int>(std::lround(safe.height))};
}

float SdkCore::Density() const {
  if (config_.density > 0)
    return config_.density;
  const engine::Vector2 screen = engine::ScreenSize(&runtime_);
  // The fallback of 1 keeps a screen without width from giving 0, by which ConvertPixelsToDp would
  // divide.
  return screen.x > 0 ? screen.x / engine::kPhoneWidthDp : 1.0f;
}

engine::Rect SdkCore::SafeArea() const {
  const engine::Vector2 screen = engine::ScreenSize(&runtime_);
  const engine::DeviceProfile* profile = runtime_.Services().Find<engine::DeviceProfile>();
  return profile ? profile->safeArea : engine::Rect{0, 0, screen.x, screen.y};
}

void SdkCore::Deliver() {
  DropReleasedAds();
  if (posted_.empty())
    return;
  const double now = runtime_.Clock().Now();
  // Events posted while these run wait for a later frame.
  std::vector<Posted> due;
  // Due events leave the queue before any runs, since a handler may Post and so change posted_.
  // They keep their posting order: at time 5, entries due at 0, 6 and 4 run the first and third,
  // and the second stays.
  for (auto it = posted_.begin(); it != posted_.end();) {
    if (it->dueAt <= now) {
      due.push_back(std::move(*it));
      it = posted_.erase(it);
    } else {
      ++it;
    }
  }
  if (!posted_.empty())
    runtime_.RequestNextFrame();
  std::weak_ptr<SdkCore> self = weak_from_this();
  for (Posted& posted : due) {
    // A handler may end the SDK itself; what is left then is dropped.
    if (self.expired())
      return;
    // Checked one by one, so an event that destroys an ad object also drops that object's later
    // events in the same batch.
    if (AliveToken alive = posted.alive.lock())
      posted.event();
  }
}

}  // namespace wardlux::platform::secondary
