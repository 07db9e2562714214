// Sleeping between frames.

#include "main/wardlux/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace wardlux::program {

std::optional<double> RestSeconds(const engine::FrameDemand& demand, double now) {
  if (demand.Busy())
    return std::nullopt;
  double rest = kLongestRest;
  if (demand.dueAt)
    rest = std::min(rest, *demand.dueAt - now);
  // At time 2.00 a frame due at 2.05 allows 0.05 s, while one due at 2.01, or already overdue,
  // allows none. The negated test also turns a NaN into no rest.
  if (!(rest >= 1.0 / FramePacer::kFramesPerSecond))
    return std::nullopt;
  return rest;
}

FramePacer::FramePacer(Pacing pacing, std::function<bool()> holdsToRealTime, PacerClock clock)
    : pacing_(pacing),
      holdsToRealTime_(std::move(holdsToRealTime)),
      clock_(std::move(clock)),
      period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / kFramesPerSecond))),
      due_(clock_.now() + period_) {}

void FramePacer::WaitForNextFrame() {
  const Clock::time_point now = clock_.now();
  if (pacing_ == Pacing::kUnpaced && !(holdsToRealTime_ && holdsToRealTime_())) {
    // A hold that begins after this frame measures its first frame from here.
    due_ = now + period_;
    return;
  }
  if (now < due_) {
    clock_.sleepUntil(due_);
    // Counting from the due time, not from the wake-up, keeps oversleeping from adding up.
    due_ += period_;
  } else {
    // A loop 5 ms late keeps its schedule, so the next wait is shorter.
    due_ = (now - due_ > period_) ? now + period_ : due_ + period_;
  }
}

void FramePacer::Restart() {
  due_ = clock_.now() + period_;
}

}  // namespace wardlux::program
