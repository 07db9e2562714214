#pragma once
// Which served host a fault rule applies to.

#include <optional>
#include <string_view>

#include "tools/content_server/served_host.h"

namespace wardlux::tools {

enum class HostMatch { kAny, kPrimary, kFallback };

bool HostMatches(HostMatch match, ServedHost host);
// "any", "primary" or "fallback".
std::string_view HostMatchName(HostMatch match);
std::optional<HostMatch> ParseHostMatch(std::string_view name);

}  // namespace wardlux::tools
