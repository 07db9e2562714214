#pragma once
// The front end a run gets. With a display, and unless --headless asks
// otherwise, it is the desktop window, with SDL's video, the desktop's
// clipboard and sound, and the desktop's URL opener (only where windows
// show on a real desktop: an off-screen driver runs unattended, and no
// browser should pop up there). Otherwise it is the headless front end, and the host provides
// the in-memory clipboard, the recording URL opener and silent sound. A
// window that cannot open is said on standard error and the run goes on
// headless.

#include <memory>

#include "engine/device/clipboard.h"
#include "engine/device/front_end.h"
#include "engine/device/url_opener.h"
#include "main/wardlux/app_host.h"
#include "main/wardlux/options.h"
#include "platform/desktop/sdl_video.h"

namespace wardlux::engine {
class Log;
struct DeviceProfile;
}  // namespace wardlux::engine

namespace wardlux::program {

struct ChosenFrontEnd {
  // First, so that it goes last: the window and the clipboard need SDL's
  // video while they exist.
  std::unique_ptr<platform::SdlVideo> video;
  std::unique_ptr<engine::FrontEnd> frontEnd;
  // None for the host's stand-ins.
  std::unique_ptr<engine::Clipboard> clipboard;
  std::unique_ptr<engine::UrlOpener> urlOpener;
  AudioKind audio = AudioKind::kSilent;
};

ChosenFrontEnd ChooseFrontEnd(const Options& options, const engine::DeviceProfile& profile,
                              engine::Log& log);

}  // namespace wardlux::program
