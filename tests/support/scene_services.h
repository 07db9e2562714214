#pragma once
// The services the app's scenes reach through the runtime, with stand-ins
// that record what they are asked: the device profile, a silent audio
// output on the runtime's clock, recording haptics, an in-memory clipboard,
// a recording URL opener, the strip reserved over the app, a wall clock
// set by hand, an HTTP client with the given settings, and the UI. The
// scene tests and the scene benchmark run the real scenes on these. The runtime must
// outlive them; going, they end its scenes first, since those use them.

#include <memory>

#include "engine/audio/silent_audio_output.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "engine/device/memory_clipboard.h"
#include "engine/device/recording_url_opener.h"
#include "engine/device/reserved_insets.h"
#include "engine/device/wall_clock.h"
#include "engine/net/http_client.h"
#include "engine/net/http_client_service.h"
#include "engine/ui/ui_system.h"
#include "platform/haptics/recording_haptics.h"

namespace wardlux::testing {

class SceneServices {
 public:
  SceneServices(engine::Runtime& runtime, const engine::FrameClock& clock,
                const engine::DeviceProfile& screen, const engine::HttpClientSettings& httpSettings)
      : profile(screen), audio(&clock), http(httpSettings), runtime_(runtime) {
    engine::ServiceRegistry& services = runtime.Services();
    services.Provide<engine::DeviceProfile>(profile);
    services.Provide<engine::AudioOutput>(audio);
    services.Provide<platform::Haptics>(haptics);
    services.Provide<engine::Clipboard>(clipboard);
    services.Provide<engine::UrlOpener>(urls);
    services.Provide<engine::ReservedInsets>(insets);
    services.Provide<engine::WallClock>(wallClock);
    httpHook_ = engine::InstallHttpClient(runtime, http);
    ui = engine::InstallUi(runtime);
  }
  ~SceneServices() {
    runtime_.Shutdown();
    engine::UninstallHttpClient(runtime_, httpHook_);
    ui.reset();
  }
  SceneServices(const SceneServices&) = delete;
  SceneServices& operator=(const SceneServices&) = delete;

  engine::DeviceProfile profile;
  engine::SilentAudioOutput audio;
  platform::RecordingHaptics haptics;
  engine::MemoryClipboard clipboard;
  engine::RecordingUrlOpener urls;
  engine::ReservedInsets insets;
  engine::ManualWallClock wallClock;
  engine::HttpClient http;
  std::unique_ptr<engine::UiSystem> ui;

 private:
  engine::Runtime& runtime_;
  int httpHook_ = 0;
};

}  // namespace wardlux::testing
