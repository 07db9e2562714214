#pragma once
// Lets the server's request threads wait (for a rule's delay or a slow
// body's pace) in a way that stopping the server cuts short, so Stop() does
// not hang behind a ten-second delay rule.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace wardlux {

class StopSignal {
 public:
  void Raise();
  bool Raised() const;
  // Sleeps until `deadline`; false when the signal was raised first.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline);

 private:
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool raised_ = false;
};

}  // namespace wardlux
