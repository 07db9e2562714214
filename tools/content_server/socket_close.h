#pragma once
// Closes an accepted socket so that the client sees an orderly end (FIN)
// rather than a reset: the kernel answers close() with a reset when
// received bytes are still unread, which curl would report as a receive
// error instead of the closed connection the server meant.

#include "tools/content_server/owned_fd.h"

namespace wardlux::tools {

void CloseSocket(OwnedFd& socket);

}  // namespace wardlux::tools
