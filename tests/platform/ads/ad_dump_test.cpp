// What the automation dump says of the ads, on the manual frame clock with
// both networks' SDKs loading from the loopback content server: nothing
// while nothing is shown or asked for; then the banner in the slot, the
// full-screen ad in the overlay with its countdown and close control, and
// every request sent, in order, with its extras.

#include "platform/ads/ad_dump.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "platform/ads/primary/rewarded_ad.h"
#include "tests/platform/ads/two_networks_fixture.h"

namespace wardlux::testing {
namespace {

using engine::DumpAdExtra;

// Brings ads on screen through either network, then compares what AdsDump reports with what was
// shown and requested. Dump() takes its picture from the banner slot, the overlay and the ad
// services as they are at that moment, so a test calls it again after moving the clock, hiding a
// banner or closing an ad. The banner and overlay parts follow the present state, while the list
// of requests keeps growing in the order they were sent.
constexpr const char* kPrimaryRewardedUnit = "ca-app-pub-7315962800194467/3333333333";
// The sample primary banner's and rewarded ad's, from the ad server.
constexpr const char* kPrimaryBannerClick = "https://content.wardlux.com/ads/click/sky_kart";
constexpr double kPrimaryRewardedWatchSeconds = 15;
// Allows for rounding in the seconds where no frame has passed.
constexpr double kSlack = 1e-6;

class AdDumpTest : public TwoNetworksFixture {
 protected:
  engine::DumpAds Dump() const { return platform::AdsDump(*slot, *overlay, *ads); }

  static void ExpectRequest(const engine::DumpAdRequest& request, const std::string& network,
                            const std::string& kind, const std::string& unitId,
                            const std::vector<std::pair<std::string, std::string>>& extras) {
    EXPECT_EQ(request.network, network);
    EXPECT_EQ(request.kind, kind);
    EXPECT_EQ(request.unitId, unitId);
    // The extras are copied into plain pairs so that whole lists can be compared. The comparison
    // minds the order and the count, so an extra that was not expected fails as well.
    std::vector<std::pair<std::string, std::string>> sent;
    for (const DumpAdExtra& extra : request.extras)
      sent.emplace_back(extra.key, extra.value);
    EXPECT_EQ(sent, extras) << network << " " << kind;
  }
};

TEST_F(AdDumpTest, NothingShownAndNothingAskedForLeavesTheSlotAndTheOverlayOut) {
  Frames(2);
  const engine::DumpAds dumped = Dump();
  EXPECT_FALSE(dumped.banner.has_value());
  EXPECT_FALSE(dumped.overlay.has_value());
  EXPECT_FALSE(dumped.consent.has_value());
  EXPECT_TRUE(dumped.requests.empty());
  // Absent parts are left out of the JSON altogether, but an empty list of requests is still
  // written.
  EXPECT_EQ(engine::ToJson(dumped), R"({"requests":[]})");
}

TEST_F(AdDumpTest, APrimaryBannerAndASecondaryInterstitialWithTheRequestsThatBroughtThem) {
  platform::primary::MobileAdsConfig config = PrimaryConfig();
  // The refusal has to be in the configuration before the network starts. It shows up below as the
  // extra npa = 1 on the primary request, and not on the secondary one.
  config.personalisedAdsRefused = [] { return true; };
  StartPrimary(std::move(config));
  ShowPrimaryBanner();
  LoadSecondaryInterstitial();
  secondaryInterstitial->Show();

  engine::DumpAds dumped = Dump();
  ASSERT_TRUE(dumped.banner.has_value());
  EXPECT_EQ(dumped.banner->network, "primary");
  EXPECT_EQ(dumped.banner->unitId, kPrimaryBannerUnit);
  EXPECT_EQ(dumped.banner->clickUrl, kPrimaryBannerClick);
  EXPECT_TRUE(dumped.banner->shown);
  ASSERT_TRUE(dumped.overlay.has_value());
  EXPECT_EQ(dumped.overlay->network, "secondary");
  EXPECT_EQ(dumped.overlay->kind, "interstitial");
  EXPECT_EQ(dumped.overlay->unitId, kSecondaryInterstitialUnit);
  // No frame has run since Show(), so the full countdown is still left.
  EXPECT_NEAR(dumped.overlay->secondsLeft, platform::AdOverlay::kInterstitialCloseSeconds, kSlack);
  EXPECT_FALSE(dumped.overlay->canClose);
  ASSERT_EQ(dumped.requests.size(), 2u);
  ExpectRequest(dumped.requests[0], "primary", "banner", kPrimaryBannerUnit, {{"npa", "1"}});
  ExpectRequest(dumped.requests[1], "secondary", "interstitial", kSecondaryInterstitialUnit,
                {{"age_restricted", "0"}});

  // The countdown runs on the frame clock; at its end the close control is
  // offered.
  RunFor(1);
  dumped = Dump();
  ASSERT_TRUE(dumped.overlay.has_value());
  // One second of frames may come out a frame longer or shorter, hence a tolerance of 1/60 s on
  // top of the slack.
  EXPECT_NEAR(dumped.overlay->secondsLeft, platform::AdOverlay::kInterstitialCloseSeconds - 1,
              1.0 / 60.0 + kSlack);
  EXPECT_FALSE(dumped.overlay->canClose);
  // One second has gone already, so running the full length again passes the end by about a
  // second. The exact 0 below shows that the countdown stops there and does not turn negative.
  RunFor(platform::AdOverlay::kInterstitialCloseSeconds);
  dumped = Dump();
  ASSERT_TRUE(dumped.overlay.has_value());
  EXPECT_EQ(dumped.overlay->secondsLeft, 0);
  EXPECT_TRUE(dumped.overlay->canClose);

  // A hidden banner is still held; a closed ad is gone.
  primaryBanner->Hide();
  // The tap works because the countdown is over and the close control is offered; it must come
  // after the run above.
  ASSERT_TRUE(env->driver->Tap("AdOverlay/Close").Ok());
  dumped = Dump();
  ASSERT_TRUE(dumped.banner.has_value());
  EXPECT_FALSE(dumped.banner->shown);
  EXPECT_FALSE(dumped.overlay.has_value());

  // As the dump file has it.
  const std::string json = engine::ToJson(dumped);
  EXPECT_NE(json.find(R"("extras":[{"key":"npa","value":"1"}])"), std::string::npos) << json;
  auto read = engine::FromJson<engine::DumpAds>(json);
  ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
  // Both requests are still listed after the overlay has closed, and they survive being written to
  // JSON and read back.
  ASSERT_EQ(read->requests.size(), 2u);
  EXPECT_EQ(read->requests[1].extras[0].key, "age_restricted");
}

TEST_F(AdDumpTest, ASecondaryBannerAndAPrimaryRewardedAdThatMayBeClosedAtOnce) {
  ShowSecondaryBanner();
  std::shared_ptr<platform::primary::RewardedAd> rewarded;
  platform::primary::RewardedAd::Load(
      *primary, kPrimaryRewardedUnit, {},
      [&](std::shared_ptr<platform::primary::RewardedAd> ad,
          std::optional<platform::primary::AdError>) { rewarded = std::move(ad); });
  ASSERT_TRUE(PumpUntil([&] { return rewarded != nullptr; }));
  rewarded->Show([](const platform::primary::Reward&) {});

  const engine::DumpAds dumped = Dump();
  ASSERT_TRUE(dumped.banner.has_value());
  EXPECT_EQ(dumped.banner->network, "secondary");
  EXPECT_EQ(dumped.banner->unitId, kSecondaryBannerUnit);
  // Comparing with the slot would also succeed if both were empty, so the next line asks for a
  // real URL.
  EXPECT_EQ(dumped.banner->clickUrl, slot->ClickUrl());
  EXPECT_FALSE(dumped.banner->clickUrl.empty());
  ASSERT_TRUE(dumped.overlay.has_value());
  EXPECT_EQ(dumped.overlay->network, "primary");
  EXPECT_EQ(dumped.overlay->kind, "rewarded");
  EXPECT_EQ(dumped.overlay->unitId, kPrimaryRewardedUnit);
  EXPECT_NEAR(dumped.overlay->secondsLeft, kPrimaryRewardedWatchSeconds, kSlack);
  // Closing is allowed with the full 15 seconds still to run, unlike the interstitial above, which
  // holds canClose back until its countdown reaches 0.
  EXPECT_TRUE(dumped.overlay->canClose);
  ASSERT_EQ(dumped.requests.size(), 2u);
  ExpectRequest(dumped.requests[0], "secondary", "banner", kSecondaryBannerUnit,
                {{"age_restricted", "0"}});
  // An empty list is a check of its own: this request must carry no extras.
  ExpectRequest(dumped.requests[1], "primary", "rewarded", kPrimaryRewardedUnit, {});
  rewarded.reset();
}

}  // namespace
}  // namespace wardlux::testing
