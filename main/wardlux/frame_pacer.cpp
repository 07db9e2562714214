// Sleeping between frames.

#include "main/wardlux/frame_pacer.h"

#include <thread>

namespace wardlux::program {

FramePacer::FramePacer(Pacing pacing)
    : pacing_(pacing),
      period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / kFramesPerSecond))),
      due_(Clock::now() + period_) {}

void FramePacer::WaitForNextFrame() {
  if (pacing_ == Pacing::kUnpaced)
    return;
  const Clock::time_point now = Clock::now();
  if (now < due_) {
    std::this_thread::sleep_until(due_);
    due_ += period_;
  } else {
    due_ = (now - due_ > period_) ? now + period_ : due_ + period_;
  }
}

}  // namespace wardlux::program
