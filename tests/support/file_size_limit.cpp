/*
 * Lowers a process-wide limit around a callback, so writes by other threads meet it too.
 */
#include "tests/support/file_size_limit.h"

#include <signal.h>
#include <sys/resource.h>

namespace wardlux::testing {

void WithFileSizeLimit(std::uint64_t bytes, const std::function<void()>& write) {
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // Only the soft limit changes, so putting it back needs no privilege.
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
  write();
  setrlimit(RLIMIT_FSIZE, &before);
  sigaction(SIGXFSZ, &previous, nullptr);
}

}  // namespace wardlux::testing
