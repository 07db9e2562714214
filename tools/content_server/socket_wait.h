#pragma once
// Waits for a socket to become readable or writable, or for the stop signal,
// or for a deadline: the one place where connection threads sleep on I/O.

#include <chrono>

#include "tools/content_server/stop_signal.h"

namespace wardlux::tools {

enum class SocketWait { kReady, kTimedOut, kStopped };

// `events` is POLLIN or POLLOUT. An error or hang-up on the socket counts as
// ready, so the read or write that follows reports it.
SocketWait WaitForSocket(int fd, short events, const StopSignal& stop,
                         std::chrono::steady_clock::time_point deadline);

}  // namespace wardlux::tools
