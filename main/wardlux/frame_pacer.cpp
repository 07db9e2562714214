// Sleeping between frames.

#include "main/wardlux/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace wardlux::program {

std::optional<double> RestSeconds(const engine::FrameDemand& demand, double now) {
  if (demand.Busy())
    return std::nullopt;
  double rest = kLongestRest;
  if (demand.dueAt)
    rest = std::min(rest, *demand.dueAt - now);
  if (!(rest >= 1.0 / FramePacer::kFramesPerSecond))
    return std::nullopt;
  return rest;
}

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

void FramePacer::Restart() {
  due_ = Clock::now() + period_;
}

}  // namespace wardlux::program
