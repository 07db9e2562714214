#pragma once
// A connection the acceptor has taken from the listen queue.

#include "tools/content_server/connection_peer.h"
#include "tools/content_server/owned_fd.h"

namespace wardlux::tools {

struct AcceptedSocket {
  // Non-blocking, close-on-exec, with Nagle's delay off.
  OwnedFd socket;
  ConnectionPeer peer;
};

}  // namespace wardlux::tools
