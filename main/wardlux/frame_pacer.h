#pragma once
// Keeps the frame loop near 60 frames a second on the real clock: after
// each frame it sleeps until the next frame is due. A loop that falls more
// than a frame behind starts counting again from now rather than rushing
// to catch up. Only the program's loop reads this clock; the app sees time
// through its frame clock.
//
// When the app asks for no frame (engine::FrameDemand), the loop rests
// instead, waiting for input until the next due time, and at most
// kLongestRest. A callback another thread posts to the main thread ends
// the rest at once (engine::Runtime::Poster); what other threads hand over
// otherwise (a toast) is picked up within that long.
//
// Unpaced frames (--fast) do not wait, except while `holdsToRealTime` says
// so (a download is in flight): then they are paced like the others. Their
// frame clock steps 1/60 s a frame whatever real time does, and downloads
// take real time, so without the hold a 3.0 s time-out on the frame clock
// would pass in a few milliseconds and every feed would come from the
// fallback host.

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/frame_demand.h"

namespace wardlux::program {

enum class Pacing { kRealTime, kUnpaced };

inline constexpr double kLongestRest = 0.1;

// How long the loop may rest after a frame run at frame-clock time `now`
// that left `demand`; none when the next frame is due within a frame.
std::optional<double> RestSeconds(const engine::FrameDemand& demand, double now);

// The real clock the pacer reads and sleeps on; tests give it a clock of
// their own.
struct PacerClock {
  using TimePoint = std::chrono::steady_clock::time_point;
  std::function<TimePoint()> now = [] { return std::chrono::steady_clock::now(); };
  std::function<void(TimePoint)> sleepUntil = [](TimePoint until) {
    std::this_thread::sleep_until(until);
  };
};

class FramePacer {
 public:
  static constexpr double kFramesPerSecond = 60.0;

  explicit FramePacer(Pacing pacing, std::function<bool()> holdsToRealTime = {},
                      PacerClock clock = {});
  void WaitForNextFrame();
  // After a rest: the next frame is due a period from now.
  void Restart();

 private:
  using Clock = std::chrono::steady_clock;
  Pacing pacing_;
  std::function<bool()> holdsToRealTime_;
  PacerClock clock_;
  Clock::duration period_;
  Clock::time_point due_;
};

}  // namespace wardlux::program
