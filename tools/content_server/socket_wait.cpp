// The stop signal is looked at first, so a socket that is always ready
// cannot keep a stopping thread busy.

#include "tools/content_server/socket_wait.h"

#include <poll.h>

#include <cerrno>

#include "tools/content_server/poll_timeout.h"

namespace wardlux::tools {

SocketWait WaitForSocket(int fd, short events, const StopSignal& stop,
                         std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (stop.Raised()) {
      return SocketWait::kStopped;
    }
    const int timeout = PollTimeout(deadline);
    if (timeout == 0) {
      return SocketWait::kTimedOut;
    }
    pollfd watched[2] = {{stop.Fd(), POLLIN, 0}, {fd, events, 0}};
    int ready = ::poll(watched, 2, timeout);
    if (ready < 0 && errno != EINTR) {
      // Nothing to wait on; let the I/O call itself fail.
      return SocketWait::kReady;
    }
    if (ready > 0 && watched[0].revents == 0 && watched[1].revents != 0) {
      return SocketWait::kReady;
    }
  }
}

}  // namespace wardlux::tools
