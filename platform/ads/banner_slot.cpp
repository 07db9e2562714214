/*
 * Keeps one banner in a strip at the bottom of the screen and turns taps on it into click-through
 * events. Putting in a banner clears the old one, stores the new one's events and owner, builds
 * its objects and then applies visibility. A banner is on screen only while it is both wanted and
 * allowed; showing, hiding and allowing all end in the same step, which also sets the reserved
 * strip and reports the first impression. A tap is handled at once, and the return to the app is
 * reported by the frame hook in a later frame.
 */
#include "platform/ads/banner_slot.h"

#include <algorithm>
#include <cmath>

#include "engine/device/device_profile.h"
#include "engine/device/reserved_insets.h"
#include "engine/device/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen_size.h"
#include "platform/ads/ad_layer.h"
#include "platform/ads/shown_picture.h"

namespace wardlux::platform {

namespace {

// Behind the creative, across the whole width of the strip, so that the
// slot reads as one bar when the banner is narrower than the screen.
const engine::Color kSlotColor{0.06f, 0.06f, 0.08f, 1};

// Runs `event` when it is set. Events may destroy or replace the banner, so
// callers read no member after it.
void Raise(const std::function<void()>& event) {
  if (event)
    event();
}

}  // namespace

BannerSlot::BannerSlot(engine::Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddFrameHook(engine::FramePhase::kPoll, [this] { Poll(); });
}

BannerSlot::~BannerSlot() {
  runtime_.RemoveFrameHook(hook_);
  // The banner's button calls back into the slot.
  Destroy();
}

void BannerSlot::Show(const AdPicture& creative, BannerEvents events, BannerOwner owner) {
  // Must come first, since it clears the events, owner and URL assigned next. A return still due
  // from a tap on the old banner is dropped with it.
  Destroy();
  events_ = std::move(events);
  owner_ = std::move(owner);
  clickUrl_ = creative.clickUrl;
  impressionReported_ = false;
  Build(creative);
  wanted_ = true;
  Apply();
}

bool BannerSlot::Show() {
  if (!root_.Get())
    return false;
  wanted_ = true;
  Apply();
  return true;
}

void BannerSlot::Hide() {
  wanted_ = false;
  Apply();
}

void BannerSlot::SetAllowed(bool allowed) {
  if (allowed == allowed_)
    return;
  allowed_ = allowed;
  Apply();
}

// The two flags stay independent: barring the slot leaves wanted_ set, so allowing it again brings
// the banner back, unless Hide cleared wanted_ in between. The impression goes last because its
// handler may replace the banner, and by then the strip is already settled.
void BannerSlot::Apply() {
  const bool shown = wanted_ && allowed_;
  if (engine::SceneObject* root = root_.Get())
    root->SetActive(shown);
  Reserve(shown && root_.Get());
  if (shown && root_.Get())
    ReportImpression();
}

// Also runs with no banner present. The app's allowed_ setting is left alone, so a bar on the slot
// applies to the next banner too.
void BannerSlot::Destroy() {
  if (engine::SceneObject* root = root_.Get())
    RemoveAdObject(runtime_, *root);
  root_ = nullptr;
  wanted_ = false;
  events_ = {};
  owner_ = {};
  clickUrl_.clear();
  returnDue_ = false;
  Reserve(false);
}

bool BannerSlot::IsHeldBy(const void* sdk) const {
  // A banner put in without an owner has a null sdk key, so a null argument is rejected here;
  // otherwise it would match that banner.
  return sdk && HasBanner() && owner_.sdk == sdk;
}

bool BannerSlot::IsHeldBy(const void* sdk, const void* banner) const {
  return IsHeldBy(sdk) && owner_.banner == banner;
}

bool BannerSlot::IsShown() const {
  const engine::SceneObject* root = root_.Get();
  return root && root->ActiveSelf();
}

void BannerSlot::Build(const AdPicture& creative) {
  const engine::Vector2 screen = engine::ScreenSize(&runtime_);
  const engine::DeviceProfile* profile = runtime_.Services().Find<engine::DeviceProfile>();
  const engine::Rect safe = profile ? profile->safeArea : engine::Rect{0, 0, screen.x, screen.y};
  engine::Vector2 size = creative.size;
  // Without a usable size the texture's own pixel size is used; without a texture either, the slot
  // gets the safe width and no height.
  if (size.x <= 0 || size.y <= 0) {
    size = creative.texture ? engine::Vector2{static_cast<float>(creative.texture->Width()),
                                              static_cast<float>(creative.texture->Height())}
                            : engine::Vector2{safe.width, 0};
  }
  // Both sides shrink by one factor: 728 x 90 in a safe width of 364 becomes 364 x 45. Narrower
  // banners are not enlarged.
  if (size.x > safe.width && size.x > 0)
    size = size * (safe.width / size.x);
  shownSize_ = {std::round(size.x), std::round(size.y)};
  shownBottom_ = safe.y;

  engine::SceneObject& root = MakeAdLayer(runtime_, kRootName, kBannerSortingOrder);
  // Anchored to both screen edges with no extra width, the backdrop spans the whole screen, while
  // the creative below is centred in the safe area. With safe.x 40, a safe width of 1000 and a
  // banner 320 wide, the creative starts at 40 + 680 / 2 = 380.
  engine::LayoutRect& slot = AddAdRect(root, "Slot",
                                       {.anchorMin = {0, 0},
                                        .anchorMax = {1, 0},
                                        .pivot = {0.5f, 0},
                                        .position = {0, shownBottom_},
                                        .sizeDelta = {0, shownSize_.y}});
  engine::Image& slotImage = slot.Owner().AddComponent<engine::Image>();
  slotImage.SetColor(kSlotColor);
  // Whole pixels, so that the picture drawn at its shown size is copied.
  engine::LayoutRect& creativeRect = AddAdRect(
      root, "Creative",
      {.anchorMin = {0, 0},
       .anchorMax = {0, 0},
       .pivot = {0, 0},
       .position = {std::round(safe.x + (safe.width - shownSize_.x) * 0.5f), shownBottom_},
       .sizeDelta = shownSize_});
  creativeRect.Owner().AddComponent<engine::RawImage>().SetTexture(
      PictureAtShownSize(creative.texture, shownSize_));
  creativeRect.Owner().AddComponent<engine::Button>().OnClick().AddListener([this] { OnTap(); });
  root_ = &root;
}

void BannerSlot::Reserve(bool shown) {
  if (engine::ReservedInsets* insets = runtime_.Services().Find<engine::ReservedInsets>())
    insets->SetBottom(shown ? shownBottom_ + shownSize_.y : 0);
  runtime_.NoteChange();
}

void BannerSlot::ReportImpression() {
  if (impressionReported_)
    return;
  // Set before the event, so a handler that shows the same banner again does not report a second
  // impression.
  impressionReported_ = true;
  Raise(events_.onImpression);
}

void BannerSlot::OnTap() {
  // Copies: the events may replace the banner.
  const std::string url = clickUrl_;
  const BannerEvents events = events_;
  if (engine::UrlOpener* opener = runtime_.Services().Find<engine::UrlOpener>())
    opener->Open(url);
  // Recorded before the events run: if a handler destroys the banner, Destroy can then clear the
  // pending return. Set afterwards, it would be left due for a banner that is gone.
  leftAtFrame_ = runtime_.FrameIndex();
  returnDue_ = true;
  Raise(events.onClicked);
  Raise(events.onLeftApplication);
}

void BannerSlot::Poll() {
  // A tap in frame 120 is not answered by a poll in frame 120, but by the first one from 121 on.
  // Several taps before that poll yield a single return.
  if (!returnDue_ || runtime_.FrameIndex() <= leftAtFrame_)
    return;
  returnDue_ = false;
  const BannerEvents events = events_;
  Raise(events.onReturnedToApplication);
}

}  // namespace wardlux::platform
