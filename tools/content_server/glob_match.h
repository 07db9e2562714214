#pragma once
// Path patterns of fault rules: `*` stands for any run of characters,
// slashes included, so "/apps/*/feeds/*.json" and "*.png" both work; every
// other character matches itself.

#include <string_view>

namespace wardlux::tools {

bool GlobMatch(std::string_view pattern, std::string_view text);

}  // namespace wardlux::tools
