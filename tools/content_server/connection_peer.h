#pragma once
// The client's end of a connection.

#include <string>

namespace wardlux::tools {

struct ConnectionPeer {
  // Dotted quad, e.g. "127.0.0.1".
  std::string address;
  // The client's port: requests that share it came over one connection,
  // which is how the request log tells connections apart.
  int port = 0;
};

}  // namespace wardlux::tools
