#pragma once
// The secondary ad network's SDK against the sample ad server on the
// loopback content server, on the manual frame clock: a 360 x 800 phone
// whose safe area leaves 40 pixels at the bottom and 60 at the top, the UI
// and its scene driver, the HTTP and ad server clients, the banner slot and
// the overlay, and a recorder of the events the ad objects deliver.
//
// The network needs real time, so frames are pumped a millisecond apart
// while an answer is awaited; the frame clock moves by its fixed step all
// the same. Timed rules are run on the frame clock alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/recording_url_opener.h"
#include "engine/device/reserved_insets.h"
#include "engine/net/http_client.h"
#include "platform/ads/ad_overlay.h"
#include "platform/ads/ad_server_client.h"
#include "platform/ads/banner_slot.h"
#include "platform/ads/secondary/secondary_ads.h"
#include "tests/support/content_server_fixture.h"
#include "tests/support/ui_runtime.h"

namespace wardlux::testing {

// What the ad objects delivered, in order, and the frame and call each came
// in; "failed to load: <message>" and "failed to show: <reason>" keep the
// text.
struct DeliveredEvents {
  std::vector<std::string> names;
  std::vector<std::uint64_t> frames;
  // Events that arrived inside a call of the test's own.
  int insideCalls = 0;

  int Count(const std::string& name) const;
};

class SecondaryAdsFixture : public ContentServerFixture {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 800;
  static constexpr float kSafeBottom = 40;
  static constexpr float kSafeTop = 60;

  void SetUp() override;
  void TearDown() override;

  platform::secondary::SecondaryAdsConfig Config() const;
  // A new SDK, as a program run makes one; the earlier one goes first.
  platform::secondary::SecondaryAds& StartSdk(platform::secondary::SecondaryAdsConfig config);
  void SetRule(tools::FaultRule rule);

  // Records `name` when an event is delivered.
  std::function<void()> Record(std::string name);
  // Runs `call` as the test's own, so that an event inside it is counted.
  void Call(const std::function<void()>& call);

  bool PumpUntil(const std::function<bool()>& done, int maxFrames = 20000);
  bool PumpUntilDelivered(const std::string& name) {
    return PumpUntil([&] { return events.Count(name) > 0; });
  }
  void Frames(int count) { env->t.Frames(count); }
  void RunFor(double seconds) { env->t.RunFor(seconds); }
  double Now() const { return env->t.clock.Now(); }
  engine::Runtime& Runtime() { return env->GetRuntime(); }

  std::unique_ptr<UiRuntime> env;
  engine::ReservedInsets insets;
  engine::RecordingUrlOpener urls;
  std::unique_ptr<engine::HttpClient> http;
  std::unique_ptr<platform::AdServerClient> ads;
  std::unique_ptr<platform::BannerSlot> slot;
  std::unique_ptr<platform::AdOverlay> overlay;
  std::unique_ptr<platform::secondary::SecondaryAds> sdk;
  DeliveredEvents events;

 private:
  int httpHook_ = 0;
  int adsHook_ = 0;
  bool inCall_ = false;
};

}  // namespace wardlux::testing
