// Deadline to poll() timeout.

#include "tools/content_server/poll_timeout.h"

#include <algorithm>

namespace wardlux::tools {

// Measures the time left before rounding it: 0.2 ms gives 1, 1500.3 ms gives 1501, ten minutes
// gives 60000, and a deadline just reached gives 0.
int PollTimeout(std::chrono::steady_clock::time_point deadline) {
  constexpr std::chrono::milliseconds kLongestWait{60000};
  const auto left = deadline - std::chrono::steady_clock::now();
  if (left <= std::chrono::steady_clock::duration::zero()) {
    return 0;
  }
  auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left);
  return static_cast<int>(std::min(milliseconds, kLongestWait).count());
}

}  // namespace wardlux::tools
