#pragma once
// Which of the two content host names a request came in on. Each name has a
// listener of its own, so the answer comes from the port, never from a
// Host header the client could get wrong.

#include <optional>
#include <string_view>

namespace wardlux::tools {

enum class ServedHost { kPrimary, kFallback };

// "primary" or "fallback", the spelling used in rules and in the log.
std::string_view ServedHostName(ServedHost host);
std::optional<ServedHost> ParseServedHost(std::string_view name);

}  // namespace wardlux::tools
