#pragma once
// The weights the UI draws text in.

namespace wardlux::engine {

enum class FontWeight { kRegular, kBold };

}  // namespace wardlux::engine
