#pragma once
// One HTTP/1.x request as the parser hands it to a handler.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wardlux::tools {

struct HttpServerRequest {
  std::string method;
  // The request target exactly as sent.
  std::string target;
  // The target's path, percent-decoded, without the query.
  std::string path;
  // What followed the '?', still encoded; empty without one.
  std::string query;
  // 1 for HTTP/1.1, 0 for HTTP/1.0.
  int minorVersion = 1;
  // In arrival order, names in lower case, values without surrounding
  // spaces.
  std::vector<std::pair<std::string, std::string>> headers;
  // The Content-Length body; empty without one.
  std::string body;
  // Whether the client is willing to send another request on the
  // connection after this one (its version and Connection header).
  bool keepAlive = true;

  // The first value of the header, or null.
  const std::string* Header(std::string_view lowerCaseName) const {
    for (const auto& [name, value] : headers) {
      if (name == lowerCaseName) {
        return &value;
      }
    }
    return nullptr;
  }
};

}  // namespace wardlux::tools
