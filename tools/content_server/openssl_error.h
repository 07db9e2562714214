#pragma once
// Turns OpenSSL's thread-local error queue into one readable Error, so a
// failed certificate step says which step failed and why.

#include <string_view>

#include "engine/core/result.h"

namespace wardlux::tools {

// Drains the queue; the message is `what` followed by OpenSSL's own reasons.
engine::Error OpenSslError(std::string_view what);

}  // namespace wardlux::tools
