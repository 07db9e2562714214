#pragma once
// For the tests of the main-thread check: running a piece of code on a
// thread of its own, and the pattern of the message the check ends the
// process with when that code touches `what`.

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace wardlux::testing {

// Runs `touch` on a new thread and waits for it.
inline void OnAnotherThread(const std::function<void()>& touch) {
  std::thread other(touch);
  other.join();
}

// A death-test pattern for the check's message about `what`.
inline std::string ThreadCheckMessage(std::string_view what) {
  std::string pattern;
  for (const char c : what) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
      pattern.push_back('\\');
    pattern.push_back(c);
  }
  return pattern + ".* was touched from thread .*, not from the main thread";
}

}  // namespace wardlux::testing
