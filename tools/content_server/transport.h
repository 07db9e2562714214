#pragma once
// Whether the content listeners speak TLS. Plain HTTP exists for clients
// and debugging sessions that cannot take a custom CA.

namespace wardlux::tools {

enum class Transport { kHttps, kHttp };

}  // namespace wardlux::tools
