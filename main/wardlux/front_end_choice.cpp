// Opening the window, or going headless.

#include "main/wardlux/front_end_choice.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/device/device_profile.h"
#include "engine/device/headless_front_end.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/desktop/sdl_clipboard.h"
#include "platform/desktop/sdl_window.h"
#include "scenes/art/ui_art.h"

namespace wardlux::program {

namespace {

constexpr const char* kWindowTitle = "Wardlux";
constexpr int kIconSize = 64;

// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// SDL's video, or none (and the reason on standard error) when the run is
// to be headless.
std::unique_ptr<platform::SdlVideo> StartVideo(const Options& options) {
  if (options.headless)
    return nullptr;
  // An explicit driver (such as "offscreen" or "dummy") needs no display.
  if (!IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    std::fputs(
        "wardlux: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); running headless\n",
        stderr);
    return nullptr;
  }
  auto video = platform::SdlVideo::Start();
  if (!video) {
    std::fprintf(stderr, "wardlux: cannot open a window (%s); running headless\n",
                 video.ErrorMessage().c_str());
    return nullptr;
  }
  // Moves the pointer out of the Result, leaving the caller as the owner of SDL's video.
  return std::move(*video);
}

}  // namespace

// The result has a front end whichever way the run goes; clipboard and urlOpener may be null.
ChosenFrontEnd ChooseFrontEnd(const Options& options, const engine::DeviceProfile& profile,
                              engine::Log& log) {
  ChosenFrontEnd chosen;
  // Video comes first because the clipboard and the window made below depend on it. A null here
  // covers a requested headless run, no display and a failed start alike; StartVideo has already
  // printed the reason for the last two.
  chosen.video = StartVideo(options);
  if (chosen.video) {
    chosen.audio = AudioKind::kDevice;
    chosen.clipboard = std::make_unique<platform::SdlClipboard>();
    if (chosen.video->ShowsOnDesktop())
      chosen.urlOpener = std::make_unique<platform::DesktopUrlOpener>(log);
    auto window =
        platform::SdlWindow::Open({profile.screenWidth, profile.screenHeight}, kWindowTitle);
    if (window) {
      // A missing icon is only logged, since the window works without one.
      if (engine::Status icon = (*window)->SetIcon(*scenes::UiArt::DrawAppIcon(kIconSize)); !icon)
        log.Warning("The window has no icon: " + icon.ErrorMessage());
      // This has to come before the move below, which empties window's pointer.
      log.Info("Window open (video " + chosen.video->DriverName() + ", renderer " +
               (*window)->RendererName() + ")");
      chosen.frontEnd = std::move(*window);
    } else {
      std::fprintf(stderr, "wardlux: %s; running headless\n", window.ErrorMessage().c_str());
    }
  }
  // Reached both without video and with a window that failed to open, so callers can use frontEnd
  // without a null check.
  if (!chosen.frontEnd)
    chosen.frontEnd = std::make_unique<engine::HeadlessFrontEnd>();
  return chosen;
}

}  // namespace wardlux::program
