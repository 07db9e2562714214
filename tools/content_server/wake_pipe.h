#pragma once
// A pipe that lets one thread wake others sleeping in poll(): Notify() makes
// the read end readable, and it stays so until Drain(). The stop signal and
// a listener's "a connection ended" notice are built on it.

#include "tools/content_server/owned_fd.h"

namespace wardlux::tools {

class WakePipe {
 public:
  WakePipe();

  // False when the system refused a pipe; nothing can be woken then.
  bool Valid() const { return readEnd_.Valid() && writeEnd_.Valid(); }
  // The end to poll for POLLIN.
  int ReadFd() const { return readEnd_.Get(); }
  // Safe from any thread; never blocks (a full pipe is readable anyway).
  void Notify() const;
  void Drain() const;

 private:
  OwnedFd readEnd_;
  OwnedFd writeEnd_;
};

}  // namespace wardlux::tools
