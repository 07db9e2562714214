// The YandexAd tests' setup and request checks.

#include "tests/app/ads/yandex_ad_fixture.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace wardlux::testing {

namespace {
// Either side of a due time; a few frames of the frame clock.
constexpr double kSlack = 0.1;
}  // namespace

void YandexAdFixture::SetUp() {
  SecondaryAdsFixture::SetUp();
  if (HasFatalFailure())
    return;
  Runtime().Services().Provide(*sdk);
  yandex = &AddYandexAd("YandexAd");
  Frames(1);
  Server().ClearLog();
}

void YandexAdFixture::TearDown() {
  if (env)
    Runtime().Services().Withdraw<platform::secondary::SecondaryAds>();
  SecondaryAdsFixture::TearDown();
}

void YandexAdFixture::RestartSdk(platform::secondary::SecondaryAdsConfig config) {
  StartSdk(std::move(config));
  Runtime().Services().Provide(*sdk);
}

app::YandexAd& YandexAdFixture::AddYandexAd(const std::string& name) {
  engine::Scene* scene = Runtime().ActiveScene();
  return scene->CreateRoot(name).AddComponent<app::YandexAd>();
}

void YandexAdFixture::FailRequests(const char* path, int times) {
  tools::FaultRule rule;
  rule.path = path;
  rule.times = times;
  rule.action = tools::FaultAction::kStatus;
  rule.status = 503;
  SetRule(rule);
}

int YandexAdFixture::Requests(std::string_view path) {
  const std::vector<tools::LoggedRequest> log = Server().Log();
  return static_cast<int>(std::count_if(log.begin(), log.end(),
                                        [&](const auto& request) { return request.path == path; }));
}

double YandexAdFixture::ExpectRequestAfter(double from, double seconds, std::string_view path) {
  const int before = Requests(path);
  RunFor(from + seconds - kSlack - Now());
  EXPECT_EQ(ads->InFlightCount(), 0) << "started before " << seconds << " s";
  EXPECT_EQ(Requests(path), before) << "started before " << seconds << " s";
  // Frame by frame, so that the answer is seen in the frame it arrives
  // in: a whole stretch run at once could take in the answer too and
  // make the failure seem later than it was, by up to the stretch.
  const double latest = from + seconds + kSlack;
  const auto started = [&] { return ads->InFlightCount() > 0 || Requests(path) > before; };
  while (!started() && Now() < latest)
    Frames(1);
  EXPECT_TRUE(started()) << "not started " << seconds << " s on";
  EXPECT_TRUE(Settle());
  const double finishedAt = Now();
  EXPECT_TRUE(PumpUntil([&] { return Requests(path) > before; }));
  return finishedAt;
}

}  // namespace wardlux::testing
