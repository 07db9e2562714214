#pragma once
// poll()'s timeout for a deadline: whole milliseconds, rounded up so a wait
// never ends before its deadline, and capped so the conversion cannot
// overflow (the caller loops until the deadline has passed).

#include <chrono>

namespace wardlux::tools {

// 0 once `deadline` has passed.
int PollTimeout(std::chrono::steady_clock::time_point deadline);

}  // namespace wardlux::tools
