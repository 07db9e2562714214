#pragma once
// Runs `step` (a frame, a poll) a millisecond apart until `done` holds or
// `maxSteps` have run: downloads take real time while the frame clock stays
// manual, so the budget counts steps, not seconds.

#include <chrono>
#include <functional>
#include <thread>

namespace wardlux::testing {

inline bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step,
                      int maxSteps) {
  for (int i = 0; i < maxSteps; ++i) {
    if (done())
      return true;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace wardlux::testing
