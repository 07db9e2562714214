// Names of the two served hosts.

#include "tools/content_server/served_host.h"

namespace wardlux::tools {

std::string_view ServedHostName(ServedHost host) {
  return host == ServedHost::kPrimary ? "primary" : "fallback";
}

// The inverse of ServedHostName. The match is exact and case-sensitive, so "Primary" or an empty
// name gives nullopt; a new host needs both functions changed.
std::optional<ServedHost> ParseServedHost(std::string_view name) {
  if (name == "primary") {
    return ServedHost::kPrimary;
  }
  if (name == "fallback") {
    return ServedHost::kFallback;
  }
  return std::nullopt;
}

}  // namespace wardlux::tools
