#pragma once
// Draws the app's frames: the FrameRenderer's picture of the scenes, then
// the toasts and the haptic pulse over it, all into one framebuffer of the
// screen's size, so that the window and screenshots show the same thing.
//
// The presenter's late frame hook moves the toasts along every frame. The
// window draws every frame; a headless run draws only when a screenshot is
// asked for, which gives the same picture, because between frames nothing
// changes what a frame would draw. Install the presenter after the UI, so
// that its hook runs after the layout pass.

#include "engine/render/font_set.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/framebuffer.h"
#include "engine/render/painter.h"

namespace wardlux {

class HapticPulse;
class Runtime;
class ToastOverlay;

enum class RenderSchedule { kEveryFrame, kOnDemand };

class FramePresenter {
 public:
  FramePresenter(Runtime& runtime, FrameRenderer& renderer, FontSet& fonts, ToastOverlay& toasts,
                 HapticPulse& pulse, RenderSchedule schedule);
  ~FramePresenter();
  FramePresenter(const FramePresenter&) = delete;
  FramePresenter& operator=(const FramePresenter&) = delete;

  RenderSchedule Schedule() const { return schedule_; }
  void SetSchedule(RenderSchedule schedule) { schedule_ = schedule; }
  // The last frame drawn; with kOnDemand it is drawn now.
  const Framebuffer& CurrentFrame();
  // Draws the scenes and the overlays as they stand.
  void RenderNow();

 private:
  void OnLateFrame();
  void DrawOverlays();

  Runtime& runtime_;
  FrameRenderer& renderer_;
  FontSet& fonts_;
  ToastOverlay& toasts_;
  HapticPulse& pulse_;
  RenderSchedule schedule_;
  Framebuffer framebuffer_;
  Painter painter_;
  int hook_ = 0;
};

}  // namespace wardlux
