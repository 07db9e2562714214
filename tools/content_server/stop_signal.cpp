// A condition variable guarded by its own flag, the plain interruptible
// sleep.

#include "tools/content_server/stop_signal.h"

namespace wardlux {

void StopSignal::Raise() {
  {
    std::lock_guard lock(mutex_);
    raised_ = true;
  }
  wake_.notify_all();
}

bool StopSignal::Raised() const {
  std::lock_guard lock(mutex_);
  return raised_;
}

bool StopSignal::WaitUntil(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  return !wake_.wait_until(lock, deadline, [this] { return raised_; });
}

}  // namespace wardlux
