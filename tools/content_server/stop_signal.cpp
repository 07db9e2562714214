// The pipe is never drained, so once raised every later poll on it returns
// at once.

#include "tools/content_server/stop_signal.h"

#include <poll.h>

#include <cerrno>

#include "tools/content_server/poll_timeout.h"

namespace wardlux::tools {

void StopSignal::Raise() {
  raised_.store(true);
  pipe_.Notify();
}

bool StopSignal::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
  for (;;) {
    if (Raised()) {
      return false;
    }
    const int timeout = PollTimeout(deadline);
    if (timeout == 0) {
      return true;
    }
    pollfd wake{Fd(), POLLIN, 0};
    if (::poll(&wake, 1, timeout) < 0 && errno != EINTR) {
      return !Raised();
    }
  }
}

}  // namespace wardlux::tools
