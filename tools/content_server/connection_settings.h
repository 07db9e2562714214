#pragma once
// How long a connection waits for its client, and how many requests it
// carries.

#include <chrono>

#include "tools/content_server/http_parse_limits.h"

namespace wardlux::tools {

struct ConnectionSettings {
  // An idle kept-alive connection closes after this long without a new
  // request.
  std::chrono::seconds keepAlive{5};
  // The connection closes after answering this many requests.
  int maxRequests = 1000;
  // From the first byte of a request to its last, and for the TLS
  // handshake: a client that trickles slower than this is given up on.
  std::chrono::seconds requestTimeout{30};
  HttpParseLimits limits;
};

}  // namespace wardlux::tools
