// The AdMob tests' setup.

#include "tests/app/ads/ad_mob_fixture.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/frame_clock.h"
#include "engine/core/log.h"

#include "engine/core/log_sinks.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace wardlux::testing {

// The log's lines with the frame-clock time each was written at.
class AdMobFixture::TimedLines final : public engine::LogSink {
 public:
  explicit TimedLines(const engine::FrameClock& clock) : clock_(clock) {}
  void Write(engine::LogLevel level, std::string_view text) override {
    // The text arrives as a view, so it is copied to last beyond the call.
    lines.push_back({level, std::string(text), clock_.Now()});
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
    double at;
  };
  std::vector<Line> lines;

 private:
  const engine::FrameClock& clock_;
};

void AdMobFixture::SetUp() {
  YandexAdFixture::SetUp();
  // A failed assertion in the base setup leaves only that function, so this stops the rest from
  // running on a half-built environment.
  if (HasFatalFailure())
    return;
  timedLines_ = std::make_shared<TimedLines>(env->t.clock);
  env->t.log.AddSink(timedLines_);
  consent = std::make_unique<platform::ScriptedConsentInformation>(Runtime());
  RestartPrimary(PrimaryConfig());
}

void AdMobFixture::TearDown() {
  // The environment may be missing when the base setup failed. Otherwise the SDK is withdrawn
  // before it is destroyed, so the services never hold a dead object, and both SDKs go before the
  // base tears down what they were built on.
  if (env) {
    Runtime().Services().Withdraw<platform::primary::MobileAds>();
    primary.reset();
    consent.reset();
  }
  YandexAdFixture::TearDown();
}

platform::primary::MobileAdsConfig AdMobFixture::PrimaryConfig() const {
  platform::primary::MobileAdsConfig config;
  config.serverUrl = Url(tools::ServedHost::kPrimary, "/ads/primary");
  return config;
}

// Withdraws and destroys the old SDK before building the new one, so the two never share the slot
// and overlay. The first call, from SetUp, finds none to withdraw. Tests call it before StartAdMob
// so that the facade starts on the new SDK.
void AdMobFixture::RestartPrimary(platform::primary::MobileAdsConfig config) {
  if (primary)
    Runtime().Services().Withdraw<platform::primary::MobileAds>();
  primary.reset();
  primary = std::make_unique<platform::primary::MobileAds>(Runtime(), *ads, *slot, *overlay,
                                                           std::move(config));
  Runtime().Services().Provide(*primary);
}

app::AdMob& AdMobFixture::StartAdMob(const std::string& language) {
  // Set before the component is added, so that it is in place when the component starts in the
  // frame below.
  env->profile.systemLanguage = language;
  engine::Scene* scene = Runtime().ActiveScene();
  admob = &scene->CreateRoot("AdMob").AddComponent<app::AdMob>();
  Frames(1);
  return *admob;
}

bool AdMobFixture::UntilPrimaryLoaded() {
  return PumpUntil([&] {
    // Needs StartAdMob first, since it reads through the facade pointer. The in-flight check also
    // waits out other ad loads, so later request counts begin from rest.
    return admob->interstitialAd && admob->rewardedAd && slot->IsHeldBy(primary.get()) &&
           slot->IsShown() && ads->InFlightCount() == 0;
  });
}

std::vector<std::string> AdMobFixture::Queries(std::string_view path) {
  std::vector<std::string> queries;
  for (const tools::LoggedRequest& request : Server().Log()) {
    if (request.path == path)
      queries.push_back(request.query);
  }
  return queries;
}

std::vector<std::string> AdMobFixture::Lines(engine::LogLevel level,
                                             std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const engine::LogEntry& entry : env->t.capture->Entries()) {
    if (entry.level == level && entry.text.starts_with(prefix))
      lines.push_back(entry.text);
  }
  return lines;
}

// Rebuilds the list of matching times on each poll and waits until it is longer than the number
// already handed out. After one call has returned the first time, the next waits for a second line
// and returns that. The number is shared by all prefixes, so a test should keep to one.
double AdMobFixture::RetryScheduledAt(std::string_view prefix) {
  std::vector<double> times;
  auto seen = [&] {
    times.clear();
    for (const TimedLines::Line& line : timedLines_->lines) {
      if (line.level == engine::LogLevel::kInfo && line.text.starts_with(prefix))
        times.push_back(line.at);
    }
    return times.size() > retryLinesSeen_;
  };
  EXPECT_TRUE(PumpUntil(seen)) << "no retry of " << prefix;
  // The expectation above does not stop the function, so after a timeout this keeps the index
  // below in range.
  if (times.size() <= retryLinesSeen_)
    return Now();
  return times[retryLinesSeen_++];
}

void AdMobFixture::TapCloseWhenOffered() {
  ASSERT_TRUE(env->t.RunUntil([&] { return overlay->CanClose(); }));
  TapClose();
}

}  // namespace wardlux::testing
