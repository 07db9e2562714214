#pragma once
// The reason phrase of a status line; any status a fault rule may name
// (200 to 599) gets one, if only a generic one for its class.

#include <string_view>

namespace wardlux::tools {

std::string_view HttpStatusText(int status);

}  // namespace wardlux::tools
