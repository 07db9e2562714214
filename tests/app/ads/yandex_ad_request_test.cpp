// Every request of YandexAd tells the ad server that the user is not to be
// served ads fit for children only, whatever the SDK was set to before.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/ads/yandex_ad_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

// Runs the same check on the banner, interstitial and rewarded requests of YandexAd. Each case
// holds a function that makes one request and the server path it should reach. The test makes the
// request, lets it finish, and reads the age setting from the query in the server's log, so it
// checks what was really sent.
struct RequestCase {
  std::string name;
  std::function<void(app::YandexAd&)> request;
  const char* path;
};

void PrintTo(const RequestCase& c, std::ostream* out) {
  *out << c.name;
}

class YandexAdRequestTest : public YandexAdFixture,
                            public ::testing::WithParamInterface<RequestCase> {};

TEST_P(YandexAdRequestTest, EveryRequestIsNotAgeRestricted) {
  for (int round = 0; round < 2; ++round) {
    // Set to the opposite before each round, so the second request passes only if it sets the
    // value again itself.
    sdk->SetAgeRestrictedUser(true);
    GetParam().request(*yandex);
    ASSERT_TRUE(Settle());
  }
  int asked = 0;
  for (const tools::LoggedRequest& request : Server().Log()) {
    if (request.path != GetParam().path)
      continue;
    ++asked;
    EXPECT_NE(request.query.find("age_restricted=0"), std::string::npos) << request.query;
  }
  // One for each round. Without this count the loop would pass even if no request had reached the
  // path.
  EXPECT_EQ(asked, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, YandexAdRequestTest,
    ::testing::Values(RequestCase{"Banner", [](app::YandexAd& y) { y.RequestYandexBanner(); },
                                  "/ads/secondary/banner.json"},
                      RequestCase{"Interstitial",
                                  [](app::YandexAd& y) { y.RequestYandexInterstitial(); },
                                  "/ads/secondary/interstitial.json"},
                      RequestCase{"Rewarded", [](app::YandexAd& y) { y.RequestRewardedAd(); },
                                  "/ads/secondary/rewarded.json"}),
    [](const auto& info) { return TestCaseName(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
