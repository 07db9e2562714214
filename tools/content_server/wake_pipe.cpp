// Both ends are non-blocking, so neither notifying nor draining can hang.

#include "tools/content_server/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace wardlux::tools {

WakePipe::WakePipe() {
  int ends[2];
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
    readEnd_ = OwnedFd(ends[0]);
    writeEnd_ = OwnedFd(ends[1]);
  }
}

void WakePipe::Notify() const {
  const char byte = 1;
  // A failed write means the pipe is full, which is readable already.
  [[maybe_unused]] ssize_t written = ::write(writeEnd_.Get(), &byte, 1);
}

void WakePipe::Drain() const {
  char buffer[256];
  while (::read(readEnd_.Get(), buffer, sizeof buffer) > 0) {
  }
}

}  // namespace wardlux::tools
