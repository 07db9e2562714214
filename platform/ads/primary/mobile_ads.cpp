/*
 * Keeps the queue of ad loads and the loaded full-screen ads, and carries events to app code.
 * StartLoad queues an entry, Poll sends it to the ad server client from a frame once its delay has
 * passed, and the answer finds the entry again by id and runs its callback. Raise picks the thread
 * for an event, which is skipped if the SDK has gone by then. The lists have no lock and belong to
 * the main thread.
 */
#include "platform/ads/primary/mobile_ads.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "engine/core/frame_clock.h"
#include "engine/device/device_profile.h"

namespace wardlux::platform::primary {

MobileAds::MobileAds(engine::Runtime& runtime, AdServerClient& client, BannerSlot& slot,
                     AdOverlay& overlay, MobileAdsConfig config)
    : runtime_(runtime),
      client_(client),
      config_(std::move(config)),
      slot_(slot),
      overlay_(overlay),
      sdkThread_(std::make_unique<engine::ThreadWorker>()) {
  link_->sdk = this;
  link_->poster = runtime.Poster();
  link_->mainThread = std::this_thread::get_id();
  // Waits for the worker to report its id, so that SdkThreadId needs no lock afterwards.
  std::promise<std::thread::id> started;
  sdkThread_->Post([&started] { started.set_value(std::this_thread::get_id()); });
  sdkThreadId_ = started.get_future().get();
  hook_ = runtime_.AddFrameHook(engine::FramePhase::kPoll, [this] { Poll(); });
}

MobileAds::~MobileAds() {
  // Ads share the link and may outlive the SDK; queued events read this flag before they run.
  link_->alive.store(false);
  // First, so that no event runs on it while the rest goes.
  sdkThread_.reset();
  runtime_.RemoveFrameHook(hook_);
  // An entry still waiting out its delay has no request to cancel.
  for (PendingLoad& pending : loads_) {
    if (pending.load)
      pending.load->Cancel();
  }
  loads_.clear();
  fullScreenAds_.clear();
  // Its tap and impression would call into this SDK.
  if (slot_.IsHeldBy(this))
    slot_.Destroy();
}

void MobileAds::Initialize(InitializationCompleted onInitialized) {
  InitializationStatus::AdapterMap adapters;
  for (const auto& [name, ready] : config_.adapters) {
    adapters.push_back({name, AdapterStatus{ready ? AdapterState::kReady : AdapterState::kNotReady,
                                            ready ? "Ready" : "Not ready"}});
  }
  if (!onInitialized)
    return;
  Raise([status = InitializationStatus(std::move(adapters)),
         onInitialized = std::move(onInitialized)] { onInitialized(status); });
}

AdSize MobileAds::CurrentOrientationAnchoredAdaptiveBannerAdSize(int width) const {
  const engine::DeviceProfile* profile = runtime_.Services().Find<engine::DeviceProfile>();
  // Guards the division. At 3 pixels per dp, a screen 1080 pixels wide is 360 dp; without a
  // profile the full-width size comes out as 0 x 50.
  const double perDp = config_.pixelsPerDp > 0 ? config_.pixelsPerDp : 1.0;
  const int screenWidth = profile ? profile->screenWidth : 0;
  const int screenHeight = profile ? profile->screenHeight : 0;
  return AnchoredAdaptiveBannerSize(width, static_cast<int>(std::floor(screenWidth / perDp)),
                                    static_cast<int>(std::floor(screenHeight / perDp)));
}

void MobileAds::Raise(std::function<void()> event) {
  auto guarded = [link = link_, event = std::move(event)] {
    if (link->alive.load())
      event();
  };
  // Read when the event is raised, so one already queued stays on its thread if the option
  // changes.
  if (eventsOnMainThread_.load())
    link_->poster.Post(std::move(guarded));
  else
    sdkThread_->Post(std::move(guarded));
}

int MobileAds::StartLoad(AdKind kind, const std::string& unitId, const AdRequest& request,
                         engine::PictureFit shownSize, AdLoadCallback done) {
  PendingLoad pending;
  pending.id = nextId_++;
  pending.startAt = runtime_.Clock().Now() + std::max(0.0, config_.loadDelaySeconds);
  pending.serverRequest.network = kNetworkName;
  pending.serverRequest.serverUrl = config_.serverUrl;
  pending.serverRequest.unitId = unitId;
  pending.serverRequest.kind = kind;
  pending.serverRequest.extras = request.Extras();
  // Asked again for each load, and written over the app's own value.
  if (config_.personalisedAdsRefused && config_.personalisedAdsRefused())
    pending.serverRequest.extras["npa"] = "1";
  pending.serverRequest.shownSize = shownSize;
  pending.serverRequest.timeoutSeconds = config_.loadTimeoutSeconds;
  pending.done = std::move(done);
  loads_.push_back(std::move(pending));
  runtime_.RequestNextFrame();
  return loads_.back().id;
}

void MobileAds::CancelLoad(int id) {
  auto found = std::find_if(loads_.begin(), loads_.end(),
                            [id](const PendingLoad& pending) { return pending.id == id; });
  if (found == loads_.end())
    return;
  if (found->load)
    found->load->Cancel();
  loads_.erase(found);
}

void MobileAds::Poll() {
  if (loads_.empty())
    return;
  runtime_.RequestNextFrame();
  const double now = runtime_.Clock().Now();
  // These callbacks wait until the walk is over, because they may start or cancel loads and so
  // invalidate the iterator.
  std::vector<std::pair<AdLoadCallback, AdLoadResult>> finished;
  for (auto it = loads_.begin(); it != loads_.end();) {
    // Skips loads already sent and those not yet due; the slack keeps a rounding error from
    // costing a frame.
    if (it->load || now + 1e-9 < it->startAt) {
      ++it;
      continue;
    }
    // Checked after the delay, so this failure waits as long as a real request would before going
    // out.
    if (config_.neverFill) {
      finished.emplace_back(std::move(it->done),
                            AdLoadError{AdLoadErrorKind::kNoFill, "No fill", 0});
      it = loads_.erase(it);
      continue;
    }
    // The id is captured because entries move within the vector. The walk needs the answer to come
    // after Load returns, since the erase in it would invalidate the iterator.
    const int id = it->id;
    it->load = client_.Load(it->serverRequest, [this, id](AdLoadResult result) {
      auto found = std::find_if(loads_.begin(), loads_.end(),
                                [id](const PendingLoad& pending) { return pending.id == id; });
      if (found == loads_.end())
        return;
      // Taken out of the list before it runs, since it may start another load.
      AdLoadCallback done = std::move(found->done);
      loads_.erase(found);
      done(std::move(result));
    });
    ++it;
  }
  for (auto& [done, result] : finished)
    done(std::move(result));
}

int MobileAds::AddFullScreenAd(std::unique_ptr<FullScreenAd> ad) {
  const int id = nextId_++;
  fullScreenAds_.emplace_back(id, std::move(ad));
  return id;
}

FullScreenAd* MobileAds::FindFullScreenAd(int id) {
  for (auto& [adId, ad] : fullScreenAds_) {
    if (adId == id)
      return ad.get();
  }
  return nullptr;
}

void MobileAds::DropFullScreenAd(int id) {
  // Destroys the ad; an unknown id changes nothing.
  std::erase_if(fullScreenAds_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace wardlux::platform::primary
