// Configuring and starting the app's parts, in the order they need each
// other.

#include "main/wardlux/app_host.h"

#include <cstdlib>

#include "app/editor/editor_shaders.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/core/files.h"
#include "engine/core/manual_frame_clock.h"
#include "engine/core/real_frame_clock.h"
#include "engine/device/data_directory.h"
#include "engine/device/device_profile_loader.h"
#include "engine/device/memory_clipboard.h"
#include "engine/device/recording_url_opener.h"
#include "engine/net/http_client_service.h"
#include "engine/render/builtin_shaders.h"
#include "main/wardlux/ad_configs.h"
#include "platform/ads/ad_server_client_service.h"
#include "platform/consent/consent_choice.h"
#include "platform/desktop/sdl_audio_output.h"
#include "platform/haptics/haptics.h"
#include "platform/toasts/toasts.h"
#include "scenes/wardlux_scenes.h"

namespace wardlux::program {

namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

std::string_view Locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!Environment(name).empty())
      return Environment(name);
  }
  return {};
}

}  // namespace

AppHost::~AppHost() {
  if (artPainter_.joinable())
    artPainter_.join();
  Shutdown();
  standIns_.reset();
  presenter_.reset();
  ui_.reset();
  runtime_.reset();
  http_.reset();
}

engine::Status AppHost::Configure(const Options& options, const std::filesystem::path& assetRoot) {
  // The interface pictures need nothing from the configuration: they are
  // taken from the build's shelf (or painted, where it has none) beside
  // it, the opening of the window and the services, and the launch scene
  // takes them as they are done.
  if (!options.paintedArtPath.empty()) {
    engine::Result<scenes::ArtShelf> shelf = scenes::ArtShelf::Read(options.paintedArtPath);
    if (shelf.Ok()) {
      art_ = std::make_shared<scenes::SharedUiArt>(std::move(*shelf));
    } else {
      log_.Warning("The interface pictures are painted at the start: " + shelf.ErrorMessage());
    }
  }
  artPainter_ = std::thread([art = art_] {
    art->Get();
    art->Editor();
  });
  options_ = options;
  assetRoot_ = assetRoot;
  if (engine::Status opened = OpenDataDirectory(options); !opened)
    return opened;
  if (engine::Status read = ReadSettings(options); !read)
    return read;
  return ReadDeviceProfile(options);
}

// The data directory first: the log file lives in it.
engine::Status AppHost::OpenDataDirectory(const Options& options) {
  auto dataDir = engine::ResolveDataDirectory(
      {options.dataDir, Environment("XDG_DATA_HOME"), Environment("HOME")});
  if (!dataDir.Ok())
    return dataDir.GetError();
  dataDir_ = *dataDir;

  stderrSink_ = std::make_shared<engine::StderrLogSink>();
  log_.AddSink(stderrSink_);
  log_.AddSink(capture_);
  // The sink keeps a calendar of its own: it may log after calendar_ has
  // gone.
  auto fileSink = engine::FileLogSink::Open(
      dataDir_ / "wardlux.log",
      [calendar = engine::SystemCalendar()] { return calendar.UtcTimestampText(); });
  if (fileSink.Ok()) {
    fileSink_ = *fileSink;
    log_.AddSink(fileSink_);
  } else {
    log_.Warning("The log is not written to a file: " + fileSink.ErrorMessage());
  }
  // Before anything reads or writes there: a write that was cut short
  // leaves its temporary file behind, and nothing else would remove it.
  auto stale = engine::RemoveStaleTemporaries(dataDir_);
  if (stale.Ok()) {
    for (const std::filesystem::path& path : *stale)
      log_.Info("Removed " + path.string() + ", left by a write that did not finish");
  } else {
    log_.Warning("Temporary files left by unfinished writes are not removed: " +
                 stale.ErrorMessage());
  }
  return engine::Status::Success();
}

engine::Status AppHost::ReadSettings(const Options& options) {
  engine::Status bundled =
      app::ApplySettingsFile(assetRoot_ / "config" / "settings.json", settings_);
  if (!bundled.Ok())
    return bundled;
  for (const std::string& path : options.settingsPaths) {
    engine::Status extra = app::ApplySettingsFile(path, settings_);
    if (!extra.Ok())
      return extra;
  }
  engine::Status valid = app::ValidateSettings(settings_);
  if (!valid.Ok())
    return engine::Error{"the settings are not usable: " + valid.ErrorMessage()};
  return engine::Status::Success();
}

engine::Status AppHost::ReadDeviceProfile(const Options& options) {
  profile_ = engine::DefaultDeviceProfile(Locale());
  if (options.devicePath.empty())
    return engine::Status::Success();
  auto profile = engine::LoadDeviceProfile(options.devicePath, profile_);
  if (!profile.Ok())
    return profile.GetError();
  profile_ = *profile;
  return engine::Status::Success();
}

engine::Status AppHost::Start(AppHostConfig config) {
  StartServices(config);
  ProvideServices();
  // The phone's analytics, gallery and Java bridge.
  standIns_ = std::make_unique<PhoneStandIns>(
      *runtime_, PhoneStandInsConfig{dataDir_, options_.picturesDir, &settings_, &profile_,
                                     urlOpener_.get(), &toasts_});
  if (engine::Status drawing = StartRendering(config.render); !drawing)
    return drawing;
  StartAds();
  runtime_->SetSceneList(
      scenes::WardluxScenes(scenes::SceneContext{assetRoot_, dataDir_, settings_, art_}));
  log_.Info("Wardlux starts; data directory " + dataDir_.string());
  runtime_->OpenScene(0);
  return engine::Status::Success();
}

void AppHost::StartServices(AppHostConfig& config) {
  preferences_ = std::make_unique<engine::PreferenceStore>(dataDir_ / "preferences.txt", &log_);
  preferences_->Load();

  if (config.clock == ClockKind::kFixedStep) {
    clock_ = std::make_unique<engine::ManualFrameClock>(1.0 / 60.0);
  } else {
    clock_ = std::make_unique<engine::RealFrameClock>();
  }
  if (options_.seed)
    random_.Seed(*options_.seed);
  if (config.worker == WorkerKind::kFrameStep) {
    worker_ = std::make_unique<engine::FrameStepWorker>();
  } else {
    worker_ = std::make_unique<engine::ThreadWorker>();
  }

  // The sound device is opened once the first frame is on its way (SDL's
  // probing of the sound drivers takes from a few to a hundred
  // milliseconds); until then, and without a device, the app is silent.
  soundDevicePending_ = config.audio == AudioKind::kDevice;
  audio_ = std::make_unique<engine::SilentAudioOutput>(clock_.get());

  clipboard_ =
      config.clipboard ? std::move(config.clipboard) : std::make_unique<engine::MemoryClipboard>();
  urlOpener_ = config.urlOpener ? std::move(config.urlOpener)
                                : std::make_unique<engine::RecordingUrlOpener>();

  engine::HttpClientSettings http;
  http.caFile = settings_.caFile;
  http.connectTo = settings_.hostMappings;
  http.maxBodyBytes = settings_.maxBodyBytes;
  http.maxPicturePixels = settings_.maxPicturePixels;
  http_ = std::make_unique<engine::HttpClient>(http);

  runtime_ = std::make_unique<engine::Runtime>(
      engine::RuntimeServices{clock_.get(), &log_, preferences_.get(), &random_, worker_.get()});
}

void AppHost::RunFrame() {
  if (soundDevicePending_ && runtime_->FrameIndex() > 0)
    OpenSoundDevice();
  runtime_->RunFrame();
}

// Sources look the output up whenever they play, so the device takes over
// from the silent output from here on; no scene has played a sound before
// its first frames.
void AppHost::OpenSoundDevice() {
  soundDevicePending_ = false;
  auto device = platform::SdlAudioOutput::Open();
  if (!device.Ok()) {
    log_.Info("No sound: " + device.ErrorMessage());
    return;
  }
  soundDevice_ = std::move(*device);
  runtime_->Services().Provide<engine::AudioOutput>(*soundDevice_);
}

void AppHost::ProvideServices() {
  engine::ServiceRegistry& services = runtime_->Services();
  services.Provide<engine::DeviceProfile>(profile_);
  services.Provide<engine::AudioOutput>(*audio_);
  services.Provide<platform::Haptics>(haptics_);
  services.Provide<engine::Calendar>(calendar_);
  services.Provide<engine::WallClock>(wallClock_);
  services.Provide<engine::Clipboard>(*clipboard_);
  services.Provide<engine::UrlOpener>(*urlOpener_);
  services.Provide<engine::ReservedInsets>(reservedInsets_);
  httpHook_ = engine::InstallHttpClient(*runtime_, *http_);
  services.Provide<platform::Toasts>(toasts_);
}

engine::Status AppHost::StartRendering(RenderSchedule schedule) {
  // The UI's layout hook must come before the presenter's drawing hook.
  ui_ = engine::InstallUi(*runtime_);
  engine::RegisterBuiltinShaders(shaders_);
  app::RegisterEditorShaders(shaders_);
  engine::ServiceRegistry& services = runtime_->Services();
  services.Provide<engine::ShaderRegistry>(shaders_);
  auto fonts = engine::FontSet::Load();
  if (!fonts.Ok())
    return engine::Error{"cannot load the interface fonts: " + fonts.ErrorMessage()};
  fonts_ = std::move(*fonts);
  services.Provide<engine::FontSet>(*fonts_);
  renderer_ = std::make_unique<engine::SceneRenderer>(shaders_, *fonts_);
  presenter_ =
      std::make_unique<FramePresenter>(*runtime_, *renderer_, *fonts_, toasts_, pulse_, schedule);
  return engine::Status::Success();
}

// Nothing here waits on the network: the SDKs ask their servers only when
// the app components ask for ads, and the consent service reads its file.
void AppHost::StartAds() {
  engine::ServiceRegistry& services = runtime_->Services();
  // After the HTTP client, so that within a frame the answers arrive
  // before the loads look at them.
  adClient_ = std::make_unique<platform::AdServerClient>(*http_);
  adClientHook_ = platform::InstallAdServerClient(*runtime_, *adClient_);
  bannerSlot_ = std::make_unique<platform::BannerSlot>(*runtime_);
  // The scenes bar the banner from screens that have no room for one.
  services.Provide<platform::BannerSlot>(*bannerSlot_);
  adOverlay_ = std::make_unique<platform::AdOverlay>(*runtime_);
  // Offers itself as the ConsentInformation app components ask; before the
  // primary network, which reads the answer recorded on its form.
  consent_ = std::make_unique<platform::ConsentService>(*runtime_, *http_,
                                                        ConsentSettingsOf(settings_.ads, dataDir_));

  platform::primary::MobileAdsConfig primary = PrimaryAdsConfig(settings_.ads.primary, profile_);
  primary.personalisedAdsRefused = [consent = consent_.get()] {
    return consent->Choice() == platform::ConsentChoice::kDoNotConsent;
  };
  mobileAds_ = std::make_unique<platform::primary::MobileAds>(*runtime_, *adClient_, *bannerSlot_,
                                                              *adOverlay_, std::move(primary));
  services.Provide<platform::primary::MobileAds>(*mobileAds_);
  secondaryAds_ = std::make_unique<platform::secondary::SecondaryAds>(
      *runtime_, *adClient_, *bannerSlot_, *adOverlay_,
      SecondaryAdsConfig(settings_.ads.secondary, profile_));
  services.Provide<platform::secondary::SecondaryAds>(*secondaryAds_);
}

void AppHost::StopAds() {
  engine::ServiceRegistry& services = runtime_->Services();
  // The SDKs take their ads off the screen; the slot and the overlay they
  // show in, the consent their requests read and the client they load
  // through go after them.
  if (secondaryAds_) {
    services.Withdraw<platform::secondary::SecondaryAds>();
    secondaryAds_.reset();
  }
  if (mobileAds_) {
    services.Withdraw<platform::primary::MobileAds>();
    mobileAds_.reset();
  }
  consent_.reset();
  adOverlay_.reset();
  if (bannerSlot_) {
    services.Withdraw<platform::BannerSlot>();
    bannerSlot_.reset();
  }
  if (adClient_) {
    platform::UninstallAdServerClient(*runtime_, adClientHook_);
    adClient_.reset();
  }
}

void AppHost::Shutdown() {
  if (shutDown_ || !runtime_)
    return;
  shutDown_ = true;
  // The scenes first: their components let go of their ads while the SDKs
  // are still there.
  runtime_->Shutdown();
  StopAds();
  engine::UninstallHttpClient(*runtime_, httpHook_);
  log_.Info("Wardlux stopped");
}

}  // namespace wardlux::program
