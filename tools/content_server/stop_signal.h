#pragma once
// Tells a listener's threads that the server is stopping. Threads waiting on
// a socket poll its descriptor beside Fd(), so raising the signal wakes a
// connection idle in keep-alive or blocked in a write as well as one that
// sleeps through a rule's delay or a slow body's pace.

#include <atomic>
#include <chrono>

#include "tools/content_server/wake_pipe.h"

namespace wardlux::tools {

class StopSignal {
 public:
  // False when the signal's pipe could not be made.
  bool Valid() const { return pipe_.Valid(); }
  void Raise();
  bool Raised() const { return raised_.load(); }
  // Readable from the moment the signal is raised, for good.
  int Fd() const { return pipe_.ReadFd(); }
  // Sleeps until `deadline`; false when the signal was raised first.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;

 private:
  WakePipe pipe_;
  std::atomic<bool> raised_{false};
};

}  // namespace wardlux::tools
