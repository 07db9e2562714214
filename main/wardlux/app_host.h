#pragma once
// Everything the running app is made of, created in order and owned for the
// life of the program. Configure reads what the run is: the data directory
// and the log in it, the settings and the device profile. Start then makes
// the services (preferences, frame clock, random source, background worker,
// audio, haptics, calendar, clipboard, URL opener, HTTP client, toasts),
// the runtime with the UI, what draws the frames (shaders, fonts, the frame
// renderer and the presenter with the toasts and the haptic pulse), the ad
// networks with their one banner slot and overlay and the consent step,
// and opens the launch scene. The frame loop then drives it frame by frame,
// whatever front end shows the frames.

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "app/shell/settings.h"
#include "engine/audio/audio_output.h"
#include "engine/core/background_worker.h"
#include "engine/core/frame_clock.h"
#include "engine/core/log.h"
#include "engine/core/log_sinks.h"
#include "engine/core/preference_store.h"
#include "engine/core/random.h"
#include "engine/core/result.h"
#include "engine/core/runtime.h"
#include "engine/device/calendar.h"
#include "engine/device/clipboard.h"
#include "engine/device/device_profile.h"
#include "engine/device/reserved_insets.h"
#include "engine/device/url_opener.h"
#include "engine/device/wall_clock.h"
#include "engine/net/http_client.h"
#include "engine/render/font_set.h"
#include "engine/render/shader_registry.h"
#include "engine/ui/scene_renderer.h"
#include "engine/ui/ui_system.h"
#include "main/wardlux/frame_presenter.h"
#include "main/wardlux/options.h"
#include "main/wardlux/phone_stand_ins.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/banner_slot.h"
#include "platform/ads/primary/mobile_ads.h"
#include "platform/ads/secondary/secondary_ads.h"
#include "platform/consent/consent_service.h"
#include "platform/haptics/haptic_pulse.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/toasts/toast_overlay.h"
#include "scenes/art/ui_art.h"

namespace wardlux::program {

enum class ClockKind { kReal, kFixedStep };
enum class AudioKind { kDevice, kSilent };
// Where background scene loads run: on a thread, or a piece per frame on the
// main thread, so that scripted runs progress the same way every time.
enum class WorkerKind { kThread, kFrameStep };

struct AppHostConfig {
  ClockKind clock = ClockKind::kReal;
  AudioKind audio = AudioKind::kSilent;
  WorkerKind worker = WorkerKind::kThread;
  // A front end that shows frames has one drawn every frame; otherwise
  // frames are drawn only for screenshots.
  RenderSchedule render = RenderSchedule::kOnDemand;
  // The desktop's clipboard and URL opener when the front end provides
  // them; the in-memory and recording stand-ins otherwise.
  std::unique_ptr<engine::Clipboard> clipboard;
  std::unique_ptr<engine::UrlOpener> urlOpener;
};

class AppHost {
 public:
  AppHost() = default;
  ~AppHost();
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  // Errors are for the user: a data directory that cannot be made, or a
  // bad settings file or device profile.
  engine::Status Configure(const Options& options, const std::filesystem::path& assetRoot);
  // After Configure. Fails only when the interface fonts cannot be loaded.
  engine::Status Start(AppHostConfig config);
  void RunFrame();
  // What the last frame asks of the next ones, the overlays included.
  engine::FrameDemand Demand() const {
    engine::FrameDemand demand = runtime_->Demand();
    demand.nextFrame = demand.nextFrame || presenter_->Animating();
    return demand;
  }
  // A clean exit: scenes close and the preferences are saved.
  void Shutdown();

  engine::Runtime& GetRuntime() { return *runtime_; }
  engine::Log& GetLog() { return log_; }
  const engine::CaptureLogSink& Capture() const { return *capture_; }
  const engine::DeviceProfile& Profile() const { return profile_; }
  const app::Settings& GetSettings() const { return settings_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }
  const std::filesystem::path& AssetRoot() const { return assetRoot_; }
  engine::PreferenceStore& Preferences() { return *preferences_; }
  engine::Clipboard& GetClipboard() { return *clipboard_; }
  platform::RecordingHaptics& GetHaptics() { return haptics_; }
  engine::FrameClock& Clock() { return *clock_; }
  engine::Input& GetInput() { return ui_->GetInput(); }
  FramePresenter& Presenter() { return *presenter_; }
  const platform::ToastOverlay& GetToasts() const { return toasts_; }
  const platform::HapticPulse& Pulse() const { return pulse_; }
  // The ads' screen, requests and consent, once started and until the
  // shutdown; null otherwise.
  const platform::BannerSlot* Banner() const { return bannerSlot_.get(); }
  const platform::AdOverlay* Overlay() const { return adOverlay_.get(); }
  const platform::AdServerClient* AdClient() const { return adClient_.get(); }
  const platform::ConsentService* Consent() const { return consent_.get(); }
  // Whether a download is under way, which takes real time however fast
  // the frames go.
  bool DownloadsInFlight() const { return http_ && http_->InFlightCount() > 0; }
  // The phone's analytics, gallery and Java bridge, from Start on.
  PhoneStandIns& StandIns() { return *standIns_; }
  const PhoneStandIns& StandIns() const { return *standIns_; }
  // An observer of haptic impacts besides the pulse the frames show.
  void OnHaptic(std::function<void(platform::HapticKind)> observer) {
    hapticObserver_ = std::move(observer);
  }

 private:
  engine::Status OpenDataDirectory(const Options& options);
  engine::Status ReadSettings(const Options& options);
  engine::Status ReadDeviceProfile(const Options& options);
  void StartServices(AppHostConfig& config);
  void OpenSoundDevice();
  void ProvideServices();
  engine::Status StartRendering(RenderSchedule schedule);
  void StartAds();
  void StopAds();

  // The scenes' interface pictures, painted on a thread of their own from
  // Configure on.
  std::shared_ptr<scenes::SharedUiArt> art_ = std::make_shared<scenes::SharedUiArt>();
  std::thread artPainter_;
  engine::Log log_;
  std::shared_ptr<engine::StderrLogSink> stderrSink_;
  std::shared_ptr<engine::FileLogSink> fileSink_;
  std::shared_ptr<engine::CaptureLogSink> capture_ = std::make_shared<engine::CaptureLogSink>();
  std::filesystem::path dataDir_;
  std::filesystem::path assetRoot_;
  Options options_;
  app::Settings settings_;
  engine::DeviceProfile profile_;
  std::unique_ptr<engine::PreferenceStore> preferences_;
  std::unique_ptr<engine::FrameClock> clock_;
  engine::Random random_;
  std::unique_ptr<engine::BackgroundWorker> worker_;
  // The silent output from the start, the device once it is open.
  std::unique_ptr<engine::AudioOutput> audio_;
  std::unique_ptr<engine::AudioOutput> soundDevice_;
  bool soundDevicePending_ = false;
  std::function<void(platform::HapticKind)> hapticObserver_;
  platform::HapticPulse pulse_;
  platform::RecordingHaptics haptics_{[this](platform::HapticKind kind) {
    if (clock_)
      pulse_.Trigger(kind, clock_->Now());
    if (hapticObserver_)
      hapticObserver_(kind);
  }};
  platform::ToastOverlay toasts_;
  engine::SystemCalendar calendar_;
  engine::SystemWallClock wallClock_;
  std::unique_ptr<engine::Clipboard> clipboard_;
  std::unique_ptr<engine::UrlOpener> urlOpener_;
  engine::ReservedInsets reservedInsets_;
  std::unique_ptr<engine::HttpClient> http_;
  int httpHook_ = 0;
  std::unique_ptr<engine::Runtime> runtime_;
  // These hook into the runtime and go before it.
  std::unique_ptr<engine::UiSystem> ui_;
  engine::ShaderRegistry shaders_;
  std::unique_ptr<engine::FontSet> fonts_;
  std::unique_ptr<engine::SceneRenderer> renderer_;
  std::unique_ptr<FramePresenter> presenter_;
  // The ad networks and their consent step: made once the UI is installed
  // (the overlay and the consent form look at the back key after the
  // input's latch) and gone in the reverse order, after the scenes have
  // let go of their ads and before the runtime.
  std::unique_ptr<platform::AdServerClient> adClient_;
  int adClientHook_ = 0;
  std::unique_ptr<platform::BannerSlot> bannerSlot_;
  std::unique_ptr<platform::AdOverlay> adOverlay_;
  std::unique_ptr<platform::ConsentService> consent_;
  std::unique_ptr<platform::primary::MobileAds> mobileAds_;
  std::unique_ptr<platform::secondary::SecondaryAds> secondaryAds_;
  // The phone's analytics, gallery and Java bridge; before the runtime
  // goes.
  std::unique_ptr<PhoneStandIns> standIns_;
  bool shutDown_ = false;
};

}  // namespace wardlux::program
