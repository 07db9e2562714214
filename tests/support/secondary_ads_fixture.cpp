// The secondary SDK tests' runtime, ad services, frame pump and recorder.

#include "tests/support/secondary_ads_fixture.h"

#include <algorithm>
#include <utility>

#include "engine/net/http_client_service.h"
#include "platform/ads/ad_server_client_service.h"
#include "tests/support/pump_until.h"

namespace wardlux::testing {

int DeliveredEvents::Count(const std::string& name) const {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The steps build upward: runtime and screen, then services and the two network clients, then a
// scene that has run one frame, then the banner slot and overlay, and last the SDK, which takes
// references to the ones before it.
void SecondaryAdsFixture::SetUp() {
  ContentServerFixture::SetUp();
  // A fatal failure in the base SetUp returns only from that function. Stopping here leaves `env`
  // null, which TearDown checks for.
  if (HasFatalFailure())
    return;
  env = std::make_unique<UiRuntime>(kWidth, kHeight);
  // The strip starts 40 pixels up and is 800 - 40 - 60 = 700 high.
  env->profile.safeArea = {0, kSafeBottom, kWidth, kHeight - kSafeBottom - kSafeTop};
  engine::Runtime& runtime = env->GetRuntime();
  runtime.Services().Provide(insets);
  runtime.Services().Provide<engine::UrlOpener>(urls);
  engine::HttpClientSettings settings = ClientSettings();
  settings.stallSeconds = 2;
  http = std::make_unique<engine::HttpClient>(settings);
  httpHook_ = engine::InstallHttpClient(runtime, *http);
  ads = std::make_unique<platform::AdServerClient>(*http);
  adsHook_ = platform::InstallAdServerClient(runtime, *ads);
  env->t.OpenSceneBuiltBy([](engine::Scene&) {}, "App");
  env->t.Frames(1);
  slot = std::make_unique<platform::BannerSlot>(runtime);
  overlay = std::make_unique<platform::AdOverlay>(runtime);
  StartSdk(Config());
}

// Goes in the reverse order of SetUp: each hook is taken out while its client and the runtime
// still exist, and the SDK goes before everything it refers to.
void SecondaryAdsFixture::TearDown() {
  sdk.reset();
  overlay.reset();
  slot.reset();
  if (env) {
    engine::Runtime& runtime = env->GetRuntime();
    platform::UninstallAdServerClient(runtime, adsHook_);
    ads.reset();
    engine::UninstallHttpClient(runtime, httpHook_);
    http.reset();
    env->ui.reset();
    env.reset();
  }
  ContentServerFixture::TearDown();
}

platform::secondary::SecondaryAdsConfig SecondaryAdsFixture::Config() const {
  platform::secondary::SecondaryAdsConfig config;
  config.serverUrl = Url(tools::ServedHost::kPrimary, "/ads/secondary");
  return config;
}

platform::secondary::SecondaryAds& SecondaryAdsFixture::StartSdk(
    platform::secondary::SecondaryAdsConfig config) {
  // Assigning alone would construct the new SDK before the old one is destroyed, and both would be
  // on the same slot and overlay for a moment.
  sdk.reset();
  sdk = std::make_unique<platform::secondary::SecondaryAds>(Runtime(), *ads, *slot, *overlay,
                                                            std::move(config));
  return *sdk;
}

void SecondaryAdsFixture::SetRule(tools::FaultRule rule) {
  engine::Status set = Server().SetRules({std::move(rule)});
  ASSERT_TRUE(set.Ok()) << set.ErrorMessage();
}

std::function<void()> SecondaryAdsFixture::Record(std::string name) {
  // Names and frames are pushed together, so equal indices describe the same event. The callback
  // holds `this` and must not run after the fixture is gone.
  return [this, name = std::move(name)] {
    events.names.push_back(name);
    events.frames.push_back(Runtime().FrameIndex());
    if (inCall_)
      ++events.insideCalls;
  };
}

void SecondaryAdsFixture::Call(const std::function<void()>& call) {
  inCall_ = true;
  call();
  inCall_ = false;
}

bool SecondaryAdsFixture::PumpUntil(const std::function<bool()>& done, int maxFrames) {
  // The qualified name reaches the free function, which the member would otherwise hide. With the
  // default 20000 frames, a condition that never holds takes at least 20 seconds to give up.
  return testing::PumpUntil(
      done, [&] { Runtime().RunFrame(); }, maxFrames);
}

}  // namespace wardlux::testing
