// Frame drawing with the overlays on top.

#include "main/wardlux/frame_presenter.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/ui/screen_size.h"
#include "platform/haptics/haptic_pulse.h"
#include "platform/toasts/toast_overlay.h"

namespace wardlux::program {

FramePresenter::FramePresenter(engine::Runtime& runtime, engine::SceneRenderer& renderer,
                               engine::FontSet& fonts, platform::ToastOverlay& toasts,
                               platform::HapticPulse& pulse, RenderSchedule schedule)
    : runtime_(runtime),
      renderer_(renderer),
      fonts_(fonts),
      toasts_(toasts),
      pulse_(pulse),
      schedule_(schedule) {
  // No frame is made yet: a headless run draws only for screenshots, and
  // the window's first drawn frame makes its own at the size it is shown.
  hook_ = runtime_.AddFrameHook(engine::FramePhase::kLate, [this] { OnLateFrame(); });
}

FramePresenter::~FramePresenter() {
  runtime_.RemoveFrameHook(hook_);
}

void FramePresenter::SetDrawScale(float scale) {
  if (!(scale > 0) || scale > 1)
    scale = 1;
  if (scale == drawScale_)
    return;
  drawScale_ = scale;
  stale_ = true;
}

void FramePresenter::SizeFrame() {
  renderer_.SetRenderScale(drawScale_);
  const engine::FrameSize size = renderer_.TargetSize(engine::ScreenSize(&runtime_));
  renderer_.SetRenderScale(1);
  if (framebuffer_.Width() != size.width || framebuffer_.Height() != size.height) {
    framebuffer_.Resize(size.width, size.height);
    framebuffer_.Clear(engine::Color32{0, 0, 0, 255});
  }
}

void FramePresenter::OnLateFrame() {
  const double now = runtime_.Clock().Now();
  toasts_.Update(now);
  drew_ = false;
  if (schedule_ != RenderSchedule::kEveryFrame)
    return;
  const bool overlays = toasts_.Current().has_value() || pulse_.Strength(now) > 0;
  // Overlays that were shown last time are drawn once more, to go.
  if (!stale_ && !overlays && !overlaysShown_ && !runtime_.FrameChanged())
    return;
  stale_ = false;
  drew_ = true;
  overlaysShown_ = overlays;
  // The UI's own late hook has just laid the frame out.
  SizeFrame();
  renderer_.SetRenderScale(drawScale_);
  renderer_.Draw(runtime_, framebuffer_);
  renderer_.SetRenderScale(1);
  DrawOverlays(framebuffer_, drawScale_);
}

const engine::Framebuffer& FramePresenter::CurrentFrame() {
  // Before the window's first frame there is none to hand out.
  if (schedule_ == RenderSchedule::kEveryFrame && drawScale_ == 1 && framebuffer_.Width() > 0)
    return framebuffer_;
  RenderNow();
  return drawScale_ == 1 ? framebuffer_ : fullFrame_;
}

void FramePresenter::RenderNow() {
  engine::Framebuffer& target = drawScale_ == 1 ? framebuffer_ : fullFrame_;
  const engine::Vector2 screen = engine::ScreenSize(&runtime_);
  if (target.Width() != static_cast<int>(screen.x) || target.Height() != static_cast<int>(screen.y))
    target.Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  renderer_.Render(runtime_, target);
  DrawOverlays(target, 1);
}

void FramePresenter::DrawOverlays(engine::Framebuffer& target, float scale) {
  painter_.Retarget(target);
  const engine::Vector2 size{static_cast<float>(target.Width()),
                             static_cast<float>(target.Height())};
  const engine::DeviceProfile* profile = runtime_.Services().Find<engine::DeviceProfile>();
  const float safeBottom = (profile ? profile->safeArea.y : 0.0f) * scale;
  const double now = runtime_.Clock().Now();
  toasts_.Draw(painter_, fonts_, size, safeBottom, now);
  pulse_.Draw(painter_, size, now);
}

}  // namespace wardlux::program
