// The secondary SDK's network-wide pieces: the screen utility's conversion
// to density-independent pixels, the inline banner size, and the
// age-restricted-user setting as the ad server sees it.

#include "platform/ads/secondary/secondary_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "platform/ads/secondary/banner.h"
#include "platform/ads/secondary/banner_ad_size.h"
#include "tests/support/secondary_ads_fixture.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::secondary::BannerAdSize;

struct DpCase {
  const char* what;
  // Zero means that no density is given and the SDK takes it from the screen.
  float density;
  int pixels;
  int dp;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DpCase; without it a failure would print the case as raw bytes.
void PrintTo(const DpCase& c, std::ostream* out) {
  *out << c.what;
}

class SecondaryDpTest : public SecondaryAdsFixture, public ::testing::WithParamInterface<DpCase> {};

// Each case starts its own SDK, since the density is part of the configuration. Pixels are divided
// by density and rounded to the nearest: 1080 / 2.75 is 392.7 and gives 393, while 1101 / 2.75 is
// 400.4 and gives 400.
TEST_P(SecondaryDpTest, ConvertsPixelsToDensityIndependentPixels) {
  const DpCase& c = GetParam();
  platform::secondary::SecondaryAdsConfig config = Config();
  config.density = c.density;
  StartSdk(config);
  EXPECT_EQ(sdk->ConvertPixelsToDp(c.pixels), c.dp);
}

INSTANTIATE_TEST_SUITE_P(Densities, SecondaryDpTest,
                         ::testing::Values(
                             // The 360-pixel test screen, with no density given, is a phone of
                             // one pixel per density-independent pixel.
                             DpCase{"from the screen", 0, 360, 360}, DpCase{"three", 3, 1080, 360},
                             DpCase{"rounded to the nearest", 2.75f, 1080, 393},
                             DpCase{"a fraction below a half dropped", 2.75f, 1101, 400},
                             DpCase{"zero", 2, 0, 0}),
                         [](const ::testing::TestParamInfo<DpCase>& info) {
                           // GoogleTest does not accept spaces in a test's name, so the
                           // description can't be used as it stands.
                           return TestCaseName(info.param.what);
                         });

TEST(SecondaryBannerAdSizeTest, AnInlineSizeKeepsTheWidthAndTheMaximumHeight) {
  const BannerAdSize size = BannerAdSize::InlineSize(393, 100);
  EXPECT_EQ(size.width, 393);
  EXPECT_EQ(size.height, 100);
  // Negative sides become zero rather than being kept or refused.
  const BannerAdSize negative = BannerAdSize::InlineSize(-5, -1);
  EXPECT_EQ(negative.width, 0);
  EXPECT_EQ(negative.height, 0);
}

class SecondaryAgeRestrictionTest : public SecondaryAdsFixture {};

TEST_F(SecondaryAgeRestrictionTest, EveryRequestCarriesTheSettingAtItsTime) {
  platform::secondary::Banner banner(*sdk, "demo-banner-yandex", BannerAdSize::InlineSize(360, 100),
                                     platform::secondary::AdPosition::kBottomCenter);
  int loads = 0;
  banner.OnAdLoaded().AddListener([&](auto&, const auto&) { ++loads; });
  // One banner is loaded twice, which shows that the setting is read at each load and not fixed
  // when the banner is made.
  for (bool restricted : {true, false}) {
    sdk->SetAgeRestrictedUser(restricted);
    banner.LoadAd({});
    // Counted after LoadAd, which relies on the event never being raised inside that call. Waiting
    // for each load keeps the two requests in order.
    const int before = loads;
    ASSERT_TRUE(PumpUntil([&] { return loads > before; }));
  }
  std::vector<std::string> queries;
  for (const tools::LoggedRequest& request : Server().Log()) {
    // The server logs requests for other paths too, so only the banner's are compared, in the
    // order they arrived.
    if (request.path == "/ads/secondary/banner.json")
      queries.push_back(request.query);
  }
  EXPECT_EQ(queries,
            (std::vector<std::string>{"unit=demo-banner-yandex&kind=banner&age_restricted=1",
                                      "unit=demo-banner-yandex&kind=banner&age_restricted=0"}));
}

}  // namespace
}  // namespace wardlux::testing
