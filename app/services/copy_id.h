#pragma once
// Puts an entry's ID on the clipboard and says so in a short toast. The
// click sound and a vibration go with a copy as well, but a phone that is
// muted, or a desktop with no sound device, gives neither: the toast is the
// one sign the user always gets that the tap did something.

#include <string_view>

namespace wardlux::engine {
class Runtime;
}  // namespace wardlux::engine

namespace wardlux::app {

inline constexpr std::string_view kIdCopiedToast = "ID copied";

// Without a toasts service the text is still copied.
void CopyIdToClipboard(engine::Runtime& runtime, std::string_view id);

}  // namespace wardlux::app
