#pragma once
// The frame clock: seconds since launch, the same value throughout a frame,
// and the duration of the frame. The runtime latches it at the start of
// every frame; nothing else in the engine or the app reads a clock.

namespace wardlux::engine {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Called by the runtime once, at the start of each frame.
  virtual void BeginFrame() = 0;

  double Now() const { return now_; }
  double DeltaTime() const { return delta_; }

 protected:
  double now_ = 0;
  double delta_ = 0;
};

}  // namespace wardlux::engine
