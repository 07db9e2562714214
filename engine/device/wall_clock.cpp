/*
 * Converts the system clock's current time to seconds on each call.
 */
#include "engine/device/wall_clock.h"

#include <chrono>

namespace wardlux::engine {

double SystemWallClock::UtcSecondsSinceEpoch() const {
  using namespace std::chrono;
  // The double keeps fractions of a second.
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace wardlux::engine
