/*
 * Shows one full-screen ad at a time and runs its countdown. Presenting an ad records when the
 * countdown ends, builds the widgets and raises the shown event; from then on a per-frame poll
 * handles the back key, the impression, the number on screen and the end of the countdown. Closing
 * removes the widgets and raises the dismissed event. Event handlers may call back into the
 * overlay, so state is settled before an event is raised, and the poll checks afterwards that the
 * same ad is still current.
 */
#include "platform/ads/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/frame_clock.h"
#include "engine/device/device_profile.h"
#include "engine/device/input.h"
#include "engine/device/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen_size.h"
#include "platform/ads/ad_layer.h"
#include "platform/ads/shown_picture.h"

namespace wardlux::platform {

namespace {

// Frame times are sums of float steps, so "at the end of the countdown" is
// compared with a little slack rather than exactly.
constexpr double kTimeSlack = 1e-6;

const engine::Color kBackdropColor{0.04f, 0.04f, 0.05f, 1};
const engine::Color kControlColor{0.2f, 0.2f, 0.22f, 0.8f};
const engine::Color kInkColor = engine::Color::White();

// Proportions of the screen's width: the controls' side, their distance
// from the safe area's edges and their text.
constexpr float kControlSize = 0.1f;
constexpr float kControlMargin = 0.03f;
constexpr float kControlText = 0.05f;

// Handlers are optional; calling an empty std::function would throw.
void Raise(const std::function<void()>& event) {
  if (event)
    event();
}

engine::Text& AddLabel(engine::SceneObject& parent, std::string text, int fontSize) {
  engine::LayoutRect& rect = AddAdRect(parent, "Label", FillParent());
  engine::Text& label = rect.Owner().AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetStyle(engine::FontStyle::kBold);
  label.SetAlignment(engine::Alignment::kMiddleCenter);
  label.SetColor(kInkColor);
  // The label covers its whole parent, so it has to let presses through for the close button
  // beneath to get them.
  label.SetPointerTarget(engine::PointerTarget::kPassesThrough);
  return label;
}

}  // namespace

AdOverlay::AdOverlay(engine::Runtime& runtime) : runtime_(runtime) {
  // The hook captures this, so the destructor has to remove it.
  hook_ = runtime_.AddFrameHook(engine::FramePhase::kPoll, [this] { Poll(); });
}

AdOverlay::~AdOverlay() {
  runtime_.RemoveFrameHook(hook_);
  // Its controls call back into the overlay.
  if (current_)
    Withdraw();
}

// Never negative, even when the clock has passed the end but Poll() has not yet run.
double AdOverlay::SecondsLeft() const {
  if (!current_ || countdownEnded_)
    return 0;
  return std::max(0.0, endsAt_ - runtime_.Clock().Now());
}

// A rewarded ad can be closed from the start, even before the reward is earned; an interstitial
// only once its countdown has ended.
bool AdOverlay::CanClose() const {
  return current_ && (current_->Content().kind == FullScreenAdKind::kRewarded || countdownEnded_);
}

void AdOverlay::Close() {
  if (!CanClose())
    return;
  // Kept as a reference because Withdraw() clears current_. The handler runs last, when the
  // overlay is already empty and the ad finished, so it can present another ad.
  FullScreenAd& ad = *current_;
  Withdraw();
  ad.state_ = FullScreenAdState::kFinished;
  Raise(ad.Events().onDismissed);
}

void AdOverlay::Present(FullScreenAd& ad) {
  current_ = &ad;
  ad.state_ = FullScreenAdState::kShowing;
  const FullScreenAdContent& content = ad.Content();
  const double seconds = content.kind == FullScreenAdKind::kRewarded
                             ? std::max(0.0, content.rewardSeconds)
                             : kInterstitialCloseSeconds;
  endsAt_ = runtime_.Clock().Now() + seconds;
  countdownEnded_ = false;
  // No countdown shows -1, so the first SetCountdownText() is sure to write its number.
  shownSeconds_ = -1;
  presentedAtFrame_ = runtime_.FrameIndex();
  // The impression is held back until Poll() runs in a later frame than this one; an ad closed
  // before that reports none.
  impressionDue_ = true;
  Build(content);
  SetCountdownText(seconds);
  runtime_.NoteChange();
  // Raised last, when the widgets and the countdown are in place, so a handler that closes the ad
  // at once finds it complete.
  Raise(ad.Events().onShown);
}

// Takes the ad down without raising an event or touching its state; Close() adds both, the
// destructor neither.
void AdOverlay::Withdraw() {
  if (engine::SceneObject* root = root_.Get())
    RemoveAdObject(runtime_, *root);
  root_ = nullptr;
  current_ = nullptr;
  runtime_.NoteChange();
}

void AdOverlay::Build(const FullScreenAdContent& content) {
  const engine::Vector2 screen = engine::ScreenSize(&runtime_);
  const engine::DeviceProfile* profile = runtime_.Services().Find<engine::DeviceProfile>();
  // Without a device profile the whole screen counts as safe.
  const engine::Rect safe = profile ? profile->safeArea : engine::Rect{0, 0, screen.x, screen.y};

  engine::SceneObject& root = MakeAdLayer(runtime_, kRootName, kOverlaySortingOrder);
  root_ = &root;
  engine::LayoutRect& backdrop = AddAdRect(root, "Backdrop", FillParent());
  backdrop.Owner().AddComponent<engine::Image>().SetColor(kBackdropColor);

  // Fitted whole into the safe area, the rest of the screen left dark.
  const engine::TexturePtr& texture = content.creative.texture;
  engine::Vector2 native = texture ? engine::Vector2{static_cast<float>(texture->Width()),
                                                     static_cast<float>(texture->Height())}
                                   : content.creative.size;
  engine::Vector2 fitted{safe.width, safe.height};
  if (native.x > 0 && native.y > 0) {
    // The smaller ratio keeps the whole picture visible. A 360 by 640 picture in a safe area of
    // 1080 by 2000 has ratios 3 and 3.125, so it is drawn at 1080 by 1920 with 40 pixels free
    // above and below.
    const float scale = std::min(safe.width / native.x, safe.height / native.y);
    fitted = {std::round(native.x * scale), std::round(native.y * scale)};
  }
  // Whole pixels, so that the picture drawn at its shown size is copied.
  engine::LayoutRect& creative =
      AddAdRect(root, "Creative",
                {.anchorMin = {0, 0},
                 .anchorMax = {0, 0},
                 .pivot = {0, 0},
                 .position = {std::round(safe.x + (safe.width - fitted.x) * 0.5f),
                              std::round(safe.y + (safe.height - fitted.y) * 0.5f)},
                 .sizeDelta = fitted});
  creative.Owner().AddComponent<engine::RawImage>().SetTexture(PictureAtShownSize(texture, fitted));
  creative.Owner().AddComponent<engine::Button>().OnClick().AddListener(
      [this] { OnCreativeTap(); });

  // On a screen 1080 pixels wide the side is 108, the margin 32 and the font size 54.
  const float side = std::round(screen.x * kControlSize);
  const float margin = std::round(screen.x * kControlMargin);
  const int fontSize = std::max(8, static_cast<int>(std::lround(screen.x * kControlText)));
  // Positions count upwards from the bottom, so this is the upper edge of both controls, whose
  // pivots sit at their top corners.
  const float top = safe.y + safe.height - margin;

  engine::LayoutRect& countdown = AddAdRect(root, "Countdown",
                                            {.anchorMin = {0, 0},
                                             .anchorMax = {0, 0},
                                             .pivot = {0, 1},
                                             .position = {safe.x + margin, top},
                                             .sizeDelta = {side * 1.5f, side}});
  countdown.Owner().AddComponent<engine::Image>().SetColor(kControlColor);
  countdownText_ = &AddLabel(countdown.Owner(), "", fontSize);
  countdown_ = &countdown.Owner();

  engine::LayoutRect& close = AddAdRect(root, "Close",
                                        {.anchorMin = {0, 0},
                                         .anchorMax = {0, 0},
                                         .pivot = {1, 1},
                                         .position = {safe.x + safe.width - margin, top},
                                         .sizeDelta = {side, side}});
  close.Owner().AddComponent<engine::Image>().SetColor(kControlColor);
  close.Owner().AddComponent<engine::Button>().OnClick().AddListener([this] { Close(); });
  AddLabel(close.Owner(), "\xC3\x97", fontSize);
  close_ = &close.Owner();
  // EndCountdown() shows it again.
  if (content.kind == FullScreenAdKind::kInterstitial)
    close.Owner().Hide();
}

void AdOverlay::SetCountdownText(double secondsLeft) {
  // Rounds up, so 4.2 seconds read as 5 and the number reaches 0 only at the end. The slack keeps
  // a hair over 3 from reading as 4.
  const long whole = static_cast<long>(std::ceil(secondsLeft - kTimeSlack));
  if (whole == shownSeconds_)
    return;
  shownSeconds_ = whole;
  if (engine::Text* text = countdownText_.Get())
    text->SetText(std::to_string(whole));
  runtime_.NoteChange();
}

void AdOverlay::EndCountdown() {
  countdownEnded_ = true;
  if (engine::SceneObject* countdown = countdown_.Get())
    countdown->Hide();
  if (engine::SceneObject* close = close_.Get())
    close->Show();
  runtime_.NoteChange();
}

void AdOverlay::Poll() {
  if (!current_)
    return;
  FullScreenAd* ad = current_;
  // The back key comes first and may close the ad, in which case its impression and countdown no
  // longer apply.
  TakeBackKey();
  if (current_ != ad)
    return;
  if (impressionDue_ && runtime_.FrameIndex() > presentedAtFrame_) {
    impressionDue_ = false;
    Raise(ad->Events().onImpression);
    if (current_ != ad)
      return;
  }
  if (countdownEnded_)
    return;
  // The countdown needs frames to run even while nothing else moves.
  runtime_.RequestNextFrame();
  const double left = endsAt_ - runtime_.Clock().Now();
  if (left > kTimeSlack) {
    SetCountdownText(left);
    return;
  }
  // The countdown is marked as ended before the reward is raised, so the reward comes once per
  // showing and its handler already sees no seconds left.
  EndCountdown();
  if (ad->Content().kind == FullScreenAdKind::kRewarded)
    Raise(ad->Events().onRewarded);
}

void AdOverlay::TakeBackKey() {
  engine::Input* input = runtime_.Services().Find<engine::Input>();
  if (!input || !input->BackPressed())
    return;
  // Consumed even when Close() refuses, so a back press during an interstitial's countdown does
  // not reach the app behind it.
  input->ConsumeBackPress();
  Close();
}

// A tap neither closes the ad nor stops the countdown, and the click is reported even when there
// is no opener to follow the link.
void AdOverlay::OnCreativeTap() {
  if (!current_)
    return;
  FullScreenAd& ad = *current_;
  if (engine::UrlOpener* opener = runtime_.Services().Find<engine::UrlOpener>())
    opener->Open(ad.Content().creative.clickUrl);
  Raise(ad.Events().onClicked);
}

}  // namespace wardlux::platform
