// AdMob's banner: one primary banner after start-up, at the screen's full
// width at the bottom; when it loads a secondary banner in its place goes,
// and when it fails to load the secondary network's banner stands in.

#include <gtest/gtest.h>

#include "tests/app/ads/ad_mob_fixture.h"

namespace wardlux::testing {
namespace {

class AdMobBannerTest : public AdMobFixture {};

TEST_F(AdMobBannerTest, ThePrimaryBannerFillsTheScreenWidthAtTheBottom) {
  StartAdMob();
  ASSERT_TRUE(UntilPrimaryLoaded());
  ASSERT_NE(admob->bannerAd, nullptr);
  EXPECT_EQ(admob->bannerAd->Size(), primary->CurrentOrientationAnchoredAdaptiveBannerAdSize(
                                         platform::primary::AdSize::kFullWidth));
  EXPECT_EQ(admob->bannerAd->AdUnitId(), admob->bannerAdUnitId);
  EXPECT_FLOAT_EQ(slot->ShownBottom(), kSafeBottom);
  EXPECT_EQ(Requests(kPrimaryBannerPath), 1);
}

TEST_F(AdMobBannerTest, APrimaryBannerThatLoadsRemovesTheSecondaryBannerInItsPlace) {
  yandex->RequestYandexBanner();
  ASSERT_TRUE(PumpUntil([&] { return slot->IsShown(); }));
  ASSERT_FALSE(PrimaryBannerInSlot());
  StartAdMob();
  ASSERT_TRUE(UntilPrimaryLoaded());
  EXPECT_EQ(yandex->banner, nullptr);
  Frames(2);
  EXPECT_TRUE(PrimaryBannerInSlot()) << "the secondary banner going leaves the primary one";
  EXPECT_TRUE(slot->IsShown());
}

TEST_F(AdMobBannerTest, APrimaryBannerThatFailsToLoadIsReplacedByTheSecondaryOne) {
  FailRequests(kPrimaryBannerPath);
  StartAdMob();
  ASSERT_TRUE(PumpUntil([&] { return slot->IsShown(); }));
  EXPECT_NE(yandex->banner, nullptr);
  EXPECT_FALSE(PrimaryBannerInSlot());
  EXPECT_EQ(Requests(kBannerPath), 1);
  EXPECT_EQ(Requests(kPrimaryBannerPath), 1) << "the primary banner is asked for once";
  // Destroying the primary banner leaves the secondary one alone.
  admob->DestroyBannerAd();
  EXPECT_EQ(admob->bannerAd, nullptr);
  admob->DestroyBannerAd();
  Frames(2);
  EXPECT_TRUE(slot->IsShown());
  EXPECT_FALSE(PrimaryBannerInSlot());
}

TEST_F(AdMobBannerTest, DestroyingThePrimaryBannerEmptiesItsSlot) {
  StartAdMob();
  ASSERT_TRUE(UntilPrimaryLoaded());
  admob->DestroyBannerAd();
  Frames(1);
  EXPECT_FALSE(slot->HasBanner());
  EXPECT_EQ(Requests(kBannerPath), 0) << "no stand-in is asked for";
}

}  // namespace
}  // namespace wardlux::testing
