#pragma once
// The weights the UI draws text in.

namespace wardlux {

enum class FontWeight { kRegular, kBold };

}  // namespace wardlux
