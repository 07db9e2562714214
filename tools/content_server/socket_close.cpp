// Sending side first, then whatever has already arrived is discarded.

#include "tools/content_server/socket_close.h"

#include <sys/socket.h>

namespace wardlux::tools {

void CloseSocket(OwnedFd& socket) {
  if (!socket.Valid()) {
    return;
  }
  ::shutdown(socket.Get(), SHUT_WR);
  char buffer[4096];
  // Bounded, so a client that keeps sending cannot hold the thread here.
  for (int i = 0; i < 64; ++i) {
    if (::recv(socket.Get(), buffer, sizeof buffer, MSG_DONTWAIT) <= 0) {
      break;
    }
  }
  socket.Reset();
}

}  // namespace wardlux::tools
