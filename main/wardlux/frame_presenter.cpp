// Frame drawing with the overlays on top.

#include "main/wardlux/frame_presenter.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/ui/screen_size.h"
#include "main/wardlux/haptic_pulse.h"
#include "main/wardlux/toast_overlay.h"

namespace wardlux {

FramePresenter::FramePresenter(Runtime& runtime, FrameRenderer& renderer, FontSet& fonts,
                               ToastOverlay& toasts, HapticPulse& pulse, RenderSchedule schedule)
    : runtime_(runtime),
      renderer_(renderer),
      fonts_(fonts),
      toasts_(toasts),
      pulse_(pulse),
      schedule_(schedule) {
  const Vector2 screen = ScreenSize(&runtime_);
  framebuffer_.Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  framebuffer_.Clear(Color32{0, 0, 0, 255});
  hook_ = runtime_.AddFrameHook(FramePhase::kLate, [this] { OnLateFrame(); });
}

FramePresenter::~FramePresenter() {
  runtime_.RemoveFrameHook(hook_);
}

void FramePresenter::OnLateFrame() {
  toasts_.Update(runtime_.Clock().Now());
  if (schedule_ != RenderSchedule::kEveryFrame)
    return;
  // The UI's own late hook has just laid the frame out.
  renderer_.Draw(runtime_, framebuffer_);
  DrawOverlays();
}

const Framebuffer& FramePresenter::CurrentFrame() {
  if (schedule_ == RenderSchedule::kOnDemand)
    RenderNow();
  return framebuffer_;
}

void FramePresenter::RenderNow() {
  renderer_.Render(runtime_, framebuffer_);
  DrawOverlays();
}

void FramePresenter::DrawOverlays() {
  painter_.Retarget(framebuffer_);
  const Vector2 screen{static_cast<float>(framebuffer_.Width()),
                       static_cast<float>(framebuffer_.Height())};
  const DeviceProfile* profile = runtime_.Services().Find<DeviceProfile>();
  const float safeBottom = profile ? profile->safeArea.y : 0.0f;
  const double now = runtime_.Clock().Now();
  toasts_.Draw(painter_, fonts_, screen, safeBottom, now);
  pulse_.Draw(painter_, screen, now);
}

}  // namespace wardlux
