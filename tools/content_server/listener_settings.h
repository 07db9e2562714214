#pragma once
// What a listener listens on and how much it takes on.

#include <openssl/ssl.h>

#include "tools/content_server/connection_settings.h"

namespace wardlux::tools {

struct ListenerSettings {
  // 0 picks a free port.
  int port = 0;
  // The listen queue's depth.
  int backlog = 128;
  // Connections served at once; more wait in the listen queue.
  int maxConnections = 128;
  ConnectionSettings connection;
  // Null for plain HTTP; otherwise outlives the listener.
  SSL_CTX* tls = nullptr;
};

}  // namespace wardlux::tools
