/*
 * Takes a banner from request to screen: LoadAd asks the core for a creative, Loaded fits it and
 * keeps it as picture_, and Show hands that to the shared slot. The alive token ties queued work
 * to the banner, so dropping it in Destroy silences whatever is still waiting.
 */
#include "platform/ads/secondary/banner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ads/secondary/secondary_ads.h"

namespace wardlux::platform::secondary {

namespace {

// The creative's size in density-independent pixels fitted into `room`,
// keeping its shape; never enlarged.
engine::Vector2 FitDp(int width, int height, BannerAdSize room) {
  if (width <= 0 || height <= 0)
    return {static_cast<float>(room.width), static_cast<float>(room.height)};
  // The tighter side decides: 640x200 in a room of 320x50 gives 0.5 by width and 0.25 by height,
  // so 160x50. A room side of 0 sets no limit.
  float scale = 1;
  if (room.width > 0)
    scale = std::min(scale, static_cast<float>(room.width) / static_cast<float>(width));
  if (room.height > 0)
    scale = std::min(scale, static_cast<float>(room.height) / static_cast<float>(height));
  return {static_cast<float>(width) * scale, static_cast<float>(height) * scale};
}

}  // namespace

Banner::Banner(SecondaryAds& sdk, std::string adUnitId, BannerAdSize size, AdPosition)
    : core_(CoreOf(sdk)),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      alive_(std::make_shared<int>(0)) {}

Banner::~Banner() {
  Destroy();
}

template <typename Args>
void Banner::Raise(AdEvent<Args>& event, Args args) {
  std::shared_ptr<SdkCore> core = core_.lock();
  if (!core || !alive_)
    return;
  // The closure holds the banner and its event by address; the token posted with it keeps it from
  // running once they are gone.
  core->Post(alive_, [this, &event, args = std::move(args)] { event.Invoke(*this, args); });
}

void Banner::LoadAd(const AdRequest&) {
  std::shared_ptr<SdkCore> core = core_.lock();
  if (!core || !alive_)
    return;
  if (load_)
    load_->Cancel();
  const float density = core->Density();
  const engine::PictureFit shown{static_cast<int>(std::lround(size_.width * density)),
                                 static_cast<int>(std::lround(size_.height * density))};
  const int load = ++loads_;
  load_ = core->Load(AdKind::kBanner, adUnitId_, shown, alive_,
                     [this, load](AdLoadResult result) { Loaded(load, std::move(result)); });
}

void Banner::Loaded(int load, AdLoadResult result) {
  if (load != loads_)
    return;
  // Cleared before the listeners run: one that calls LoadAd stores a new load here, which clearing
  // it later would lose.
  load_ = nullptr;
  std::shared_ptr<SdkCore> core = core_.lock();
  if (!core)
    return;
  if (AdLoadError* error = std::get_if<AdLoadError>(&result)) {
    // picture_ is left alone, so a banner loaded earlier can still be shown after a failed reload.
    onAdFailedToLoad_.Invoke(*this, AdFailedToLoadEventArgs{error->message});
    return;
  }
  AdCreative& creative = std::get<AdCreative>(result);
  const engine::Vector2 dp = FitDp(creative.width, creative.height, size_);
  const float density = core->Density();
  picture_ = AdPicture{std::move(creative.picture),
                       std::move(creative.clickUrl),
                       {std::round(dp.x * density), std::round(dp.y * density)}};
  slotHasPicture_ = false;
  // Raised last, so that a listener calling Show at once puts up the new picture.
  onAdLoaded_.Invoke(*this, AdEventArgs{});
}

void Banner::Show() {
  std::shared_ptr<SdkCore> core = core_.lock();
  if (!core || !alive_ || !picture_)
    return;
  // Enough when the slot still has this very picture; if the slot cannot bring it back, the full
  // Show below hands it over again.
  if (HoldsSlot(*core) && slotHasPicture_ && core->Slot().Show())
    return;
  BannerEvents events;
  events.onImpression = [this] { Raise(onImpression_, AdEventArgs{}); };
  events.onClicked = [this] { Raise(onAdClicked_, AdEventArgs{}); };
  events.onLeftApplication = [this] { Raise(onLeftApplication_, AdEventArgs{}); };
  events.onReturnedToApplication = [this] { Raise(onReturnedToApplication_, AdEventArgs{}); };
  core->Slot().Show(*picture_, std::move(events), {core.get(), this, {kNetworkName, adUnitId_}});
  slotHasPicture_ = true;
}

void Banner::Destroy() {
  if (!alive_)
    return;
  // Goes first: it makes a second call, such as the destructor's, do nothing, and Raise drops
  // whatever the steps below set off.
  alive_.reset();
  if (load_)
    load_->Cancel();
  load_ = nullptr;
  std::shared_ptr<SdkCore> core = core_.lock();
  if (core && HoldsSlot(*core))
    core->Slot().Destroy();
  slotHasPicture_ = false;
  picture_.reset();
}

}  // namespace wardlux::platform::secondary
