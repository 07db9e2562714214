// Starting and stopping SDL's video subsystem.

#include "platform/desktop/sdl_video.h"

#include <SDL.h>

#include <string>

namespace wardlux::platform {

engine::Result<std::unique_ptr<SdlVideo>> SdlVideo::Start() {
  // The program handles SIGINT and SIGTERM itself, the same way with or
  // without a window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return engine::Error{std::string("SDL has no video: ") + SDL_GetError()};
  std::unique_ptr<SdlVideo> video(new SdlVideo());
  const char* driver = SDL_GetCurrentVideoDriver();
  video->driver_ = driver ? driver : "";
  return video;
}

SdlVideo::~SdlVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

bool SdlVideo::ShowsOnDesktop() const {
  return driver_ != "offscreen" && driver_ != "dummy";
}

}  // namespace wardlux::platform
