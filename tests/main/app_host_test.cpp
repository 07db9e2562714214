// The app host in this process, against the loopback content server: once
// started it offers app components both ad networks' SDKs and the consent
// step, set up from the settings and the device profile, without having
// asked any server for anything; and it shuts down cleanly with ads of both
// networks on the screen and held past its end.

#include "main/wardlux/app_host.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/silent_audio_output.h"
#include "engine/core/files.h"
#include "engine/core/log_sinks.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/primary/interstitial_ad.h"
#include "platform/ads/secondary/banner.h"
#include "platform/consent/consent_information.h"
#include "platform/desktop/sdl_audio_output.h"
#include "tests/support/loopback_content_server.h"
#include "tests/support/pump_until.h"
#include "tests/support/temp_dir.h"
#include "tools/content_server/content_server_endpoints.h"

namespace wardlux::testing {
namespace {

using platform::primary::MobileAds;
using platform::secondary::SecondaryAds;

class AppHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto started = LoopbackContentServer::Start();
    ASSERT_TRUE(started.Ok()) << started.ErrorMessage();
    server = std::move(*started);
    // The server's own settings (its CA and mappings), with a scripted
    // member that shows the settings reaching the primary SDK.
    std::string settings = tools::FormatSettingsJson(server->Server().Endpoints());
    settings.erase(settings.rfind('}'));
    settings += R"(,"ads":{"primary":{"loadDelaySeconds":0.25}}})";
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "settings.json", settings).Ok());
    ASSERT_TRUE(
        engine::WriteFileAtomically(
            dir / "phone.json", std::string_view(R"({"screenWidth": 720, "screenHeight": 1600})"))
            .Ok());
    program::Options options;
    options.dataDir = (dir / "data").string();
    options.settingsPaths = {(dir / "settings.json").string()};
    options.devicePath = (dir / "phone.json").string();
    const char* source = std::getenv("WARDLUX_SOURCE_DIR");
    host = std::make_unique<program::AppHost>();
    engine::Status configured = host->Configure(options, source ? source : ".");
    ASSERT_TRUE(configured.Ok()) << configured.ErrorMessage();
    program::AppHostConfig config;
    config.clock = program::ClockKind::kFixedStep;
    config.worker = program::WorkerKind::kFrameStep;
    config.audio = audio;
    engine::Status running = host->Start(std::move(config));
    ASSERT_TRUE(running.Ok()) << running.ErrorMessage();
  }
  void TearDown() override {
    host.reset();
    server.reset();
  }

  engine::ServiceRegistry& Services() { return host->GetRuntime().Services(); }
  bool PumpUntil(const std::function<bool()>& done) {
    return testing::PumpUntil(
        done, [this] { host->RunFrame(); }, 20000);
  }
  // Requests the server saw for an ad or the consent step.
  int AdAndConsentRequests() {
    int count = 0;
    for (const tools::LoggedRequest& request : server->Server().Log())
      count += request.path.starts_with("/ads/") || request.path.starts_with("/consent/");
    return count;
  }

  // What the front end would choose: the sound device in a window.
  program::AudioKind audio = program::AudioKind::kSilent;
  TempDir dir;
  std::unique_ptr<LoopbackContentServer> server;
  std::unique_ptr<program::AppHost> host;
};

// A window's host, on SDL's dummy sound driver, which needs no hardware.
class AppHostWithSoundTest : public AppHostTest {
 protected:
  AppHostWithSoundTest() { audio = program::AudioKind::kDevice; }
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AppHostTest::SetUp();
  }
  void TearDown() override {
    AppHostTest::TearDown();
    ::unsetenv("SDL_AUDIODRIVER");
  }
};

// Opening the sound device is kept off the way to the first frame: the app
// is silent until the first frame has run, and plays on the device after.
TEST_F(AppHostWithSoundTest, TheSoundDeviceOpensOnceTheFirstFrameHasRun) {
  const auto output = [&] { return Services().Find<engine::AudioOutput>(); };
  ASSERT_NE(output(), nullptr);
  EXPECT_NE(dynamic_cast<engine::SilentAudioOutput*>(output()), nullptr);
  host->RunFrame();
  EXPECT_NE(dynamic_cast<engine::SilentAudioOutput*>(output()), nullptr);
  host->RunFrame();
  EXPECT_NE(dynamic_cast<platform::SdlAudioOutput*>(output()), nullptr);
  host->RunFrame();
  EXPECT_NE(dynamic_cast<platform::SdlAudioOutput*>(output()), nullptr);
}

TEST_F(AppHostTest, AStartedHostOffersBothAdNetworksAndTheConsentStep) {
  host->RunFrame();
  MobileAds* primary = Services().Find<MobileAds>();
  SecondaryAds* secondary = Services().Find<SecondaryAds>();
  platform::ConsentInformation* consent = Services().Find<platform::ConsentInformation>();
  ASSERT_NE(primary, nullptr);
  ASSERT_NE(secondary, nullptr);
  ASSERT_NE(consent, nullptr);
  EXPECT_EQ(consent, host->Consent());
  EXPECT_NE(Services().Find<platform::AdServerClient>(), nullptr);
  // No consent file yet, and nothing asked: the status is still unknown.
  EXPECT_EQ(consent->GetConsentStatus(), platform::ConsentStatus::kUnknown);
  EXPECT_EQ(host->Consent()->FilePath().parent_path(), dir / "data");

  // From the settings (the bundled file's servers, the test's scripted
  // members) and the phone's width as 360 density-independent pixels.
  EXPECT_EQ(primary->Config().serverUrl, host->GetSettings().ads.primary.serverUrl);
  EXPECT_EQ(primary->Config().loadDelaySeconds, 0.25);
  EXPECT_FALSE(primary->Config().failToShow);
  EXPECT_EQ(primary->Config().pixelsPerDp, 2);
  ASSERT_TRUE(primary->Config().personalisedAdsRefused);
  EXPECT_FALSE(primary->Config().personalisedAdsRefused());
  EXPECT_EQ(secondary->ConvertPixelsToDp(720), 360);

  // Starting asks no server for an ad or for consent, so the first frames
  // never wait on the network.
  EXPECT_EQ(AdAndConsentRequests(), 0);

  host->Shutdown();
  EXPECT_EQ(Services().Find<MobileAds>(), nullptr);
  EXPECT_EQ(Services().Find<SecondaryAds>(), nullptr);
  EXPECT_EQ(Services().Find<platform::ConsentInformation>(), nullptr);
  EXPECT_EQ(Services().Find<platform::AdServerClient>(), nullptr);
}

TEST_F(AppHostTest, ShutsDownCleanlyWithAdsOnTheScreenAndHeldPastItsEnd) {
  MobileAds& primary = Services().Get<MobileAds>();
  primary.SetRaiseAdEventsOnMainThread(true);
  std::shared_ptr<platform::primary::InterstitialAd> interstitial;
  platform::primary::InterstitialAd::Load(
      primary, host->GetSettings().ads.primary.interstitialUnitId, {},
      [&](std::shared_ptr<platform::primary::InterstitialAd> ad,
          std::optional<platform::primary::AdError>) { interstitial = std::move(ad); });
  bool bannerLoaded = false;
  auto banner = std::make_unique<platform::secondary::Banner>(
      Services().Get<SecondaryAds>(), host->GetSettings().ads.secondary.bannerUnitId,
      platform::secondary::BannerAdSize::InlineSize(360, 100),
      platform::secondary::AdPosition::kBottomCenter);
  banner->OnAdLoaded().AddListener(
      [&](platform::secondary::Banner&, const platform::secondary::AdEventArgs&) {
        bannerLoaded = true;
      });
  banner->LoadAd({});
  ASSERT_TRUE(PumpUntil([&] { return interstitial && bannerLoaded; }));
  banner->Show();
  interstitial->Show();
  host->RunFrame();
  ASSERT_NE(host->Overlay()->Current(), nullptr);
  ASSERT_TRUE(host->Banner()->IsShown());

  host->Shutdown();
  EXPECT_EQ(host->Overlay(), nullptr);
  EXPECT_EQ(host->Banner(), nullptr);
  // The ads outlive their SDKs, as an app's may, and do nothing.
  EXPECT_FALSE(interstitial->CanShowAd());
  interstitial->Show();
  banner->Show();
  host.reset();
  banner.reset();
  interstitial.reset();
}

}  // namespace
}  // namespace wardlux::testing

namespace wardlux::testing {
namespace {

// Settings files are read in the order given, each over the ones before:
// a later file overrides only the members it names, so a file of one's
// own can be added to the content server's without losing its CA.
TEST(AppHostSettings, ALaterSettingsFileOverridesOnlyTheMembersItNames) {
  TempDir dir;
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "first.json",
                                          std::string_view(R"({"primaryHost": "one.example",
                                             "fallbackHost": "two.example"})"))
                  .Ok());
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "second.json",
                                          std::string_view(R"({"fallbackHost": "three.example"})"))
                  .Ok());
  program::Options options;
  options.dataDir = (dir / "data").string();
  options.settingsPaths = {(dir / "first.json").string(), (dir / "second.json").string()};
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  program::AppHost host;
  engine::Status configured = host.Configure(options, source ? source : ".");
  ASSERT_TRUE(configured.Ok()) << configured.ErrorMessage();
  EXPECT_EQ(host.GetSettings().primaryHost, "one.example");
  EXPECT_EQ(host.GetSettings().fallbackHost, "three.example");
}

// A file that cannot be read stops the start with its name, wherever it
// stands in the list.
TEST(AppHostSettings, AMissingLaterSettingsFileIsAnError) {
  TempDir dir;
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "first.json",
                                          std::string_view(R"({"primaryHost": "one.example"})"))
                  .Ok());
  program::Options options;
  options.dataDir = (dir / "data").string();
  options.settingsPaths = {(dir / "first.json").string(), (dir / "missing.json").string()};
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  program::AppHost host;
  engine::Status configured = host.Configure(options, source ? source : ".");
  ASSERT_FALSE(configured.Ok());
  EXPECT_NE(configured.ErrorMessage().find("missing.json"), std::string::npos)
      << configured.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing

namespace wardlux::testing {
namespace {

// The build's painted pictures are a saving of time only: without them the
// host says so once and paints the art itself.
TEST(AppHostArt, AMissingShelfOfPaintedPicturesIsAWarningAndTheArtIsPainted) {
  TempDir dir;
  program::Options options;
  options.dataDir = (dir / "data").string();
  options.paintedArtPath = (dir / "ui-art.bin").string();
  const char* source = std::getenv("WARDLUX_SOURCE_DIR");
  program::AppHost host;
  auto capture = std::make_shared<engine::CaptureLogSink>();
  host.GetLog().AddSink(capture);
  engine::Status configured = host.Configure(options, source ? source : ".");
  ASSERT_TRUE(configured.Ok()) << configured.ErrorMessage();
  EXPECT_EQ(capture->CountStartingWith(engine::LogLevel::kWarning,
                                       "The interface pictures are painted at the start: "),
            1u);
}

}  // namespace
}  // namespace wardlux::testing
