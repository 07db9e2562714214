// Clipboard text through SDL.

#include "platform/desktop/sdl_clipboard.h"

#include <SDL.h>

namespace wardlux::platform {

// Copies clipboard text between std::string and SDL's C strings, freeing SDL's buffer after the
// copy; a null result reads as empty.
void SdlClipboard::SetText(std::string_view text) {
  SDL_SetClipboardText(std::string(text).c_str());
}

std::string SdlClipboard::GetText() const {
  char* text = SDL_GetClipboardText();
  if (!text)
    return {};
  std::string result(text);
  SDL_free(text);
  return result;
}

}  // namespace wardlux::platform
