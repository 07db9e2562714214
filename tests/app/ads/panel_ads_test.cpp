// The main scene's placement of ads: the banner only on the app panel, and
// an interstitial on going back from the app panel to the intro, at most
// once every 90 s of the frame clock.

#include "app/ads/panel_ads.h"

#include <gtest/gtest.h>

#include "app/shell/main.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "tests/app/ads/ad_mob_fixture.h"

namespace wardlux::testing {
namespace {

// Builds a small scene with an intro, an app panel and a navigation object, and moves between the
// panels through Main while PanelAds decides what is shown. SetUp ends with an interstitial and a
// rewarded ad loaded and no request in flight, so a missing ad in a test comes from the placement
// and not from a slow load. The tests read the outcome from the banner slot and the overlay.
class PanelAdsTest : public AdMobFixture {
 protected:
  void SetUp() override {
    AdMobFixture::SetUp();
    // A fatal failure in the base SetUp ends only that function, so without this check the code
    // below would use a setup that is not there.
    if (HasFatalFailure())
      return;
    Runtime().Services().Provide(*slot);
    engine::Scene& scene = *Runtime().ActiveScene();
    engine::SceneObject& intro = scene.CreateRoot("Intro");
    engine::SceneObject& panel = scene.CreateRoot("GameApp");
    engine::SceneObject& navigation = scene.CreateRoot("Navigation");
    main = &navigation.AddComponent<app::Main>();
    main->intro = &intro;
    main->gameapp = &panel;
    placement = &navigation.AddComponent<app::PanelAds>();
    placement->appPanel = &panel;
    StartAdMob();
    ASSERT_TRUE(PumpUntil([&] { return admob->interstitialAd && admob->rewardedAd && Settle(); }));
  }
  void TearDown() override {
    // Still null if the base SetUp failed early, and then there is no runtime to withdraw from.
    if (env)
      Runtime().Services().Withdraw<platform::BannerSlot>();
    AdMobFixture::TearDown();
  }
  // Goes to the app panel and back home; true when that showed an ad.
  bool ThereAndBack() {
    // Each move gets a frame of its own, so the panel is really open for a frame before it is
    // left.
    main->GotoApp();
    Frames(1);
    main->GoHome();
    Frames(1);
    return overlay->Current() != nullptr;
  }
  void CloseAndReload() {
    TapCloseWhenOffered();
    ASSERT_TRUE(PumpUntil([&] { return admob->interstitialAd && Settle(); }));
  }

  app::Main* main = nullptr;
  app::PanelAds* placement = nullptr;
};

TEST_F(PanelAdsTest, TheBannerIsOnScreenOnlyWhileTheAppPanelIs) {
  EXPECT_TRUE(slot->HasBanner());
  EXPECT_FALSE(slot->IsShown()) << "the scene opens on the intro";
  main->GotoApp();
  Frames(1);
  EXPECT_TRUE(slot->IsShown());
  main->GoHome();
  Frames(1);
  EXPECT_FALSE(slot->IsShown());
  EXPECT_TRUE(slot->HasBanner());
}

TEST_F(PanelAdsTest, GoingHomeShowsAnInterstitialAtMostOnceEveryNinetySeconds) {
  EXPECT_EQ(overlay->Current(), nullptr) << "not for the intro the scene opens on";
  // Taken before the trip, so it lies slightly earlier than the moment the ad is shown.
  const double firstAt = Now();
  ASSERT_TRUE(ThereAndBack());
  CloseAndReload();
  RunFor(30);
  EXPECT_FALSE(ThereAndBack()) << "30 s after the last one";
  main->GoHome();
  Frames(1);
  EXPECT_EQ(overlay->Current(), nullptr);
  // With an interval of 90 s this stops 89 s after firstAt, where the trip shows nothing. A
  // further 1.5 s passes 90 s with enough to spare for the frames between firstAt and the ad. The
  // trips refused on the way must not restart the interval.
  RunFor(firstAt + placement->minimumInterstitialIntervalSeconds - 1 - Now());
  EXPECT_FALSE(ThereAndBack()) << "just before the 90 s are up";
  RunFor(1.5);
  EXPECT_TRUE(ThereAndBack()) << "90 s after the last one";
}

TEST_F(PanelAdsTest, GoingHomeFromTheIntroIsNotGoingBack) {
  main->GoHome();
  Frames(2);
  EXPECT_EQ(overlay->Current(), nullptr);
  EXPECT_EQ(Requests(kInterstitialPath), 0);
}

TEST_F(PanelAdsTest, TheSlotIsAllowedAgainWhenTheSceneGoes) {
  // Shows that the placement holds the slot back on the intro, so the last check sees a real
  // change.
  ASSERT_FALSE(slot->IsAllowed());
  // The owner is the navigation object, which carries PanelAds as well as Main.
  Runtime().Destroy(main->Owner());
  Frames(1);
  EXPECT_TRUE(slot->IsAllowed());
}

}  // namespace
}  // namespace wardlux::testing
