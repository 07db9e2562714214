/*
 * Builds a chain for each test, from server to HTTP client to ad client, with the slot and overlay
 * beside it, and leaves the SDK to the test, which calls StartSdk once its config is settled.
 * Teardown takes the chain apart from the SDK back to the server, since later links are built on
 * earlier ones. Handlers append to one mutex-guarded list through Record, while the test pumps
 * frames until the name it wants is there and then compares Events or Threads. The list is not
 * cleared during a test, so it holds the whole history.
 */
#pragma once
// The primary network's SDK on the ads' phone (ad_fixture.h), loading from
// the sample ad server on the loopback content server and showing its ads
// in the screen's banner slot and overlay, which the fixture makes. The network needs
// real time, so frames are pumped a millisecond apart; the frame clock
// moves by its fixed step all the same. Events are recorded with the
// thread they ran on.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/net/http_client_service.h"
#include "platform/ads/ad_server_client_service.h"
#include "platform/ads/primary/mobile_ads.h"
#include "tests/platform/ads/ad_fixture.h"
#include "tests/support/loopback_content_server.h"
#include "tests/support/pump_until.h"

namespace wardlux::testing {

// Matches the answer file of each ad format, so one rule serves banner and interstitial tests
// alike.
inline constexpr const char* kPrimaryAnswers = "/ads/primary/*.json";

class PrimaryAdsFixture : public AdFixture {
 protected:
  void SetUp() override {
    auto started = LoopbackContentServer::Start();
    ASSERT_TRUE(started.Ok()) << "content server: " << started.ErrorMessage();
    server = std::move(started).Value();
    engine::HttpClientSettings settings;
    // The CA file and the connect-to setting come from the running server, so the https address in
    // Config reaches it. The server therefore has to start first.
    settings.caFile = server->Server().CaFile().string();
    settings.connectTo = server->ConnectTo();
    settings.stallSeconds = 5;
    http = std::make_unique<engine::HttpClient>(settings);
    httpHook = engine::InstallHttpClient(GetRuntime(), *http);
    client = std::make_unique<platform::AdServerClient>(*http);
    clientHook = platform::InstallAdServerClient(GetRuntime(), *client);
    slot = std::make_unique<platform::BannerSlot>(GetRuntime());
    overlay = std::make_unique<platform::AdOverlay>(GetRuntime());
  }
  void TearDown() override {
    // The SDK goes first because it was given references to the client, slot and overlay.
    sdk.reset();
    overlay.reset();
    slot.reset();
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the clients may not have
    // been made.
    if (client)
      platform::UninstallAdServerClient(GetRuntime(), clientHook);
    client.reset();
    if (http)
      engine::UninstallHttpClient(GetRuntime(), httpHook);
    http.reset();
    server.reset();
  }

  platform::primary::MobileAdsConfig Config() const {
    platform::primary::MobileAdsConfig config;
    config.serverUrl = "https://content.wardlux.com/ads/primary";
    return config;
  }
  // Replaces any SDK already running. The new one is constructed before the old one is destroyed,
  // and a reference returned earlier is dead afterwards.
  platform::primary::MobileAds& StartSdk(const platform::primary::MobileAdsConfig& config,
                                         bool eventsOnMainThread = true) {
    sdk = std::make_unique<platform::primary::MobileAds>(GetRuntime(), *client, *slot, *overlay,
                                                         config);
    sdk->SetRaiseAdEventsOnMainThread(eventsOnMainThread);
    return *sdk;
  }
  platform::primary::MobileAds& StartSdk() { return StartSdk(Config()); }

  void SetRule(const std::string& path, tools::FaultAction action, int status = 500,
               std::string body = "") {
    tools::FaultRule rule;
    rule.path = path;
    rule.action = action;
    rule.status = status;
    rule.body = std::move(body);
    engine::Status set = server->Server().SetRules({std::move(rule)});
    ASSERT_TRUE(set.Ok()) << set.ErrorMessage();
  }

  // Any thread.
  void Record(std::string event) {
    std::lock_guard lock(mutex);
    events.push_back({std::move(event), std::this_thread::get_id()});
  }
  std::vector<std::string> Events() {
    std::lock_guard lock(mutex);
    std::vector<std::string> names;
    for (const auto& [name, thread] : events)
      names.push_back(name);
    return names;
  }
  // Same order as Events, so the same index in both describes one event.
  std::vector<std::thread::id> Threads() {
    std::lock_guard lock(mutex);
    std::vector<std::thread::id> threads;
    for (const auto& [name, thread] : events)
      threads.push_back(thread);
    return threads;
  }
  bool Recorded(const std::string& event) {
    std::lock_guard lock(mutex);
    for (const auto& [name, thread] : events) {
      if (name == event)
        return true;
    }
    return false;
  }
  // An event recorded earlier counts too: waiting again for a name that is already in the list
  // returns at once. The default of 20000 frames, a millisecond apart, allows at least 20 seconds
  // of real time.
  bool PumpUntilRecorded(const std::string& event, int maxFrames = 20000) {
    return PumpUntil([&] { return Recorded(event); }, [this] { t.Frames(1); }, maxFrames);
  }

  std::unique_ptr<LoopbackContentServer> server;
  std::unique_ptr<engine::HttpClient> http;
  std::unique_ptr<platform::AdServerClient> client;
  std::unique_ptr<platform::BannerSlot> slot;
  std::unique_ptr<platform::AdOverlay> overlay;
  std::unique_ptr<platform::primary::MobileAds> sdk;
  int httpHook = 0;
  int clientHook = 0;
  // Guards events, which the SDK's thread and the test's thread both use.
  std::mutex mutex;
  std::vector<std::pair<std::string, std::thread::id>> events;
};

}  // namespace wardlux::testing
