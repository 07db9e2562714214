#pragma once
// Draws the app's frames: the SceneRenderer's picture of the scenes, then
// the toasts and the haptic pulse over it, all into one framebuffer of the
// screen's size, so that the window and screenshots show the same thing.
//
// The presenter's late frame hook moves the toasts along every frame. For
// the window it draws each frame that may show something new (the
// runtime's FrameChanged, a toast or pulse on screen or just gone, a new
// draw scale) and leaves the last picture standing otherwise, at the scale
// the window shows the picture (a phone screen is usually shown at less
// than half its size, and drawing the pixels nobody sees would cost most
// of the frame); a headless run draws only when a screenshot is asked for,
// which gives the same picture, because between frames nothing changes
// what a frame would draw.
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

// kEveryFrame: each frame that may have changed is drawn (for a front end
// that shows frames); kOnDemand: only screenshots draw.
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
  void SetSchedule(RenderSchedule schedule) {
    schedule_ = schedule;
    stale_ = true;
  }
  // Whether the last frame was drawn into PresentedFrame.
  bool Drew() const { return drew_; }
  // Whether a toast or a pulse is on screen, so frames must keep coming.
  bool Animating() const { return overlaysShown_; }
  // Framebuffer pixels per screen pixel of the frames drawn every frame;
  // 1 unless the window shows the picture smaller.
  void SetDrawScale(float scale);
  float DrawScale() const { return drawScale_; }
  // The frame drawn last for the window, at the draw scale; empty before
  // the first.
  const engine::Framebuffer& PresentedFrame() const { return framebuffer_; }
  // The whole screen at its own size as it stands, for screenshots: the
  // last frame drawn when that was drawn at full size, otherwise drawn now.
  const engine::Framebuffer& CurrentFrame();
  // Draws the scenes and the overlays at full size as they stand.
  void RenderNow();

 private:
  void OnLateFrame();
  // The window's frame at the draw scale, made (black) when it has not the
  // size yet.
  void SizeFrame();
  void DrawOverlays(engine::Framebuffer& target, float scale);

  engine::Runtime& runtime_;
  engine::SceneRenderer& renderer_;
  engine::FontSet& fonts_;
  platform::ToastOverlay& toasts_;
  platform::HapticPulse& pulse_;
  RenderSchedule schedule_;
  float drawScale_ = 1.0f;
  // The picture stands for none of the frame's state yet.
  bool stale_ = true;
  bool drew_ = false;
  bool overlaysShown_ = false;
  engine::Framebuffer framebuffer_;
  // The full-size picture for screenshots while frames are drawn smaller.
  engine::Framebuffer fullFrame_;
  engine::Painter painter_;
  int hook_ = 0;
};

}  // namespace wardlux::program
