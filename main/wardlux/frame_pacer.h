#pragma once
// Keeps the frame loop near 60 frames a second on the real clock: after
// each frame it sleeps until the next frame is due. A loop that falls more
// than a frame behind starts counting again from now rather than rushing
// to catch up. Only the program's loop reads this clock; the app sees time
// through its frame clock.

#include <chrono>

namespace wardlux::program {

enum class Pacing { kRealTime, kUnpaced };

class FramePacer {
 public:
  static constexpr double kFramesPerSecond = 60.0;

  explicit FramePacer(Pacing pacing);
  void WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;
  Pacing pacing_;
  Clock::duration period_;
  Clock::time_point due_;
};

}  // namespace wardlux::program
