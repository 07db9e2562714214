#pragma once
// Reads the target of a request line: "/path?query", or the absolute form
// "http://host/path?query" that HTTP/1.1 servers must accept too. The path
// comes back percent-decoded, as rules and the content folder see it; the
// query stays as sent.

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace wardlux::tools {

struct RequestTarget {
  std::string path;
  std::string query;
};

// Refuses characters outside visible ASCII, a fragment, a malformed
// percent escape and any other form (such as "*").
engine::Result<RequestTarget> ParseRequestTarget(std::string_view target);

}  // namespace wardlux::tools
