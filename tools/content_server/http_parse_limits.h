#pragma once
// Bounds on what one request may make the server hold in memory.

#include <cstddef>

namespace wardlux::tools {

struct HttpParseLimits {
  // The request line alone (answered with 414 beyond it).
  size_t maxRequestLineBytes = 8192;
  // Request line and headers together, final empty line included (431).
  size_t maxHeadBytes = 16384;
  size_t maxHeaderCount = 100;
  // A Content-Length body (413).
  size_t maxBodyBytes = 1 << 20;
};

}  // namespace wardlux::tools
