// URLs handed to the desktop through SDL.

#include "platform/desktop/sdl_url_opener.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace wardlux::platform {

void SdlUrlOpener::Open(std::string_view url) {
  const std::string text(url);
  log_.Info("Opening " + text);
  if (SDL_OpenURL(text.c_str()) != 0) {
    log_.Warning("Cannot open " + text + ": " + SDL_GetError());
  }
}

}  // namespace wardlux::platform
