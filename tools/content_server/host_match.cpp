// Host selection of fault rules.

#include "tools/content_server/host_match.h"

namespace wardlux::tools {

bool HostMatches(HostMatch match, ServedHost host) {
  switch (match) {
    case HostMatch::kAny:
      return true;
    case HostMatch::kPrimary:
      return host == ServedHost::kPrimary;
    case HostMatch::kFallback:
      return host == ServedHost::kFallback;
  }
  return false;
}

std::string_view HostMatchName(HostMatch match) {
  switch (match) {
    case HostMatch::kAny:
      return "any";
    case HostMatch::kPrimary:
      return "primary";
    case HostMatch::kFallback:
      return "fallback";
  }
  return "any";
}

std::optional<HostMatch> ParseHostMatch(std::string_view name) {
  if (name.empty() || name == "any") {
    return HostMatch::kAny;
  }
  if (name == "primary") {
    return HostMatch::kPrimary;
  }
  if (name == "fallback") {
    return HostMatch::kFallback;
  }
  return std::nullopt;
}

}  // namespace wardlux::tools
