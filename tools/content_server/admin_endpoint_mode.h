#pragma once
// Whether a content server opens its admin port.

namespace wardlux::tools {

enum class AdminEndpointMode { kEnabled, kDisabled };

}  // namespace wardlux::tools
