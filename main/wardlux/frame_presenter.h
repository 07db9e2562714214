#pragma once
// Draws the app's frames: the SceneRenderer's picture of the scenes, then
// the toasts and the haptic pulse over it, all into one framebuffer of the
// screen's size, so that the window and screenshots show the same thing.
//
// The presenter's late frame hook moves the toasts along every frame. The
// window draws every frame, at the scale the window shows the picture (a
// phone screen is usually shown at less than half its size, and drawing
// the pixels nobody sees would cost most of the frame); a headless run
// draws only when a screenshot is asked for, which gives the same picture,
// because between frames nothing changes what a frame would draw.
// Screenshots are always of the whole screen at its own size. Install the
// presenter after the UI, so that its hook runs after the layout pass.

#include "engine/render/font_set.h"
#include "engine/render/framebuffer.h"
#include "engine/render/painter.h"
#include "engine/ui/scene_renderer.h"

namespace wardlux::engine {
class Runtime;
}  // namespace wardlux::engine

namespace wardlux::platform {
class HapticPulse;
class ToastOverlay;
}  // namespace wardlux::platform

namespace wardlux::program {

enum class RenderSchedule { kEveryFrame, kOnDemand };

class FramePresenter {
 public:
  FramePresenter(engine::Runtime& runtime, engine::SceneRenderer& renderer, engine::FontSet& fonts,
                 platform::ToastOverlay& toasts, platform::HapticPulse& pulse,
                 RenderSchedule schedule);
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  RenderSchedule Schedule() const { return schedule_; }
  void SetSchedule(RenderSchedule schedule) { schedule_ = schedule; }
  // Framebuffer pixels per screen pixel of the frames drawn every frame;
  // 1 unless the window shows the picture smaller.
  void SetDrawScale(float scale);
  float DrawScale() const { return drawScale_; }
  // The frame drawn last for the window, at the draw scale.
  const engine::Framebuffer& PresentedFrame() const { return framebuffer_; }
  // The whole screen at its own size as it stands, for screenshots: the
  // last frame drawn when that was drawn at full size, otherwise drawn now.
  const engine::Framebuffer& CurrentFrame();
  // Draws the scenes and the overlays at full size as they stand.
  void RenderNow();

 private:
  void OnLateFrame();
  void DrawOverlays(engine::Framebuffer& target, float scale);

  engine::Runtime& runtime_;
  engine::SceneRenderer& renderer_;
  engine::FontSet& fonts_;
  platform::ToastOverlay& toasts_;
  platform::HapticPulse& pulse_;
  RenderSchedule schedule_;
  float drawScale_ = 1.0f;
  engine::Framebuffer framebuffer_;
  // The full-size picture for screenshots while frames are drawn smaller.
  engine::Framebuffer fullFrame_;
  engine::Painter painter_;
  int hook_ = 0;
};

}  // namespace wardlux::program
