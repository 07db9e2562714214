#pragma once
// The Content-Type a served file is sent with, chosen by its extension.

#include <string_view>

namespace wardlux::tools {

std::string_view ContentTypeForPath(std::string_view path);

}  // namespace wardlux::tools
