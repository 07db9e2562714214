// The banner's bottom slot: where it sits, the strip the app's screens give
// up for it and get back, replacing, and click-through.

#include "platform/ads/banner_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ads/ad_fixture.h"

namespace wardlux::testing {
namespace {

// Shows banners in a real slot over the fixture's app and records their callbacks. The slot is a
// member, so it is built after the base fixture's runtime and destroyed before it.
class BannerSlotTest : public AdFixture {
 protected:
  platform::AdPicture Creative(int width, int height, std::string url = "https://ads.test/a") {
    return {MakeCreative(width, height),
            std::move(url),
            {static_cast<float>(width), static_cast<float>(height)}};
  }

  // The callbacks share one list, so a test checks their order and repeats as well as that they
  // ran.
  platform::BannerEvents Recorded() {
    return {.onImpression = [this] { events.push_back("impression"); },
            .onClicked = [this] { events.push_back("clicked"); },
            .onLeftApplication = [this] { events.push_back("left"); },
            .onReturnedToApplication = [this] { events.push_back("returned"); }};
  }

  // The lower edge of the app's bottom row shows how much room the screens have given up: 0
  // without a banner, and the safe inset plus the banner's height with one.
  float RowBottom() { return Bounds("Canvas/SafeArea/Row").y; }

  platform::BannerSlot slot{GetRuntime()};
  std::vector<std::string> events;
};

TEST_F(BannerSlotTest, SitsAtTheBottomCentreAboveTheSafeInsetAndOverTheApp) {
  slot.Show(Creative(320, 50), Recorded());
  t.Frames(1);
  const engine::Rect banner = Bounds("AdBanner/Creative");
  EXPECT_FLOAT_EQ(banner.x, (kWidth - 320) / 2.0f);
  EXPECT_FLOAT_EQ(banner.y, kSafeBottom);
  EXPECT_FLOAT_EQ(banner.width, 320);
  EXPECT_FLOAT_EQ(banner.height, 50);
  // The press lands on the banner, not on the app below.
  EXPECT_EQ(driver->ObjectAt({kWidth / 2.0f, kSafeBottom + 25}),
            t.runtime->FindObject("AdBanner/Creative"));
  // The impression is reported once the banner is on screen, and once only for this show.
  EXPECT_EQ(events, std::vector<std::string>{"impression"});
}

TEST_F(BannerSlotTest, TheScreensShrinkAboveTheBannerAndGrowBackWhenItGoes) {
  EXPECT_FLOAT_EQ(RowBottom(), 0);
  slot.Show(Creative(320, 50), Recorded());
  t.Frames(1);
  const engine::Rect banner = Bounds("AdBanner/Creative");
  const engine::Rect row = Bounds("Canvas/SafeArea/Row");
  // The bottom row of the list lies wholly above the banner.
  EXPECT_GE(row.y, banner.y + banner.height);
  EXPECT_FLOAT_EQ(row.y, kSafeBottom + 50);
  // The row keeps its full height, so it was moved up and not squeezed.
  EXPECT_FLOAT_EQ(row.height, kRowHeight);
  EXPECT_FLOAT_EQ(insets.Bottom(), kSafeBottom + 50);

  slot.Hide();
  t.Frames(1);
  EXPECT_FLOAT_EQ(RowBottom(), 0);
  // Hiding deactivates the banner's object and keeps it, which is why Show without arguments can
  // bring it back. After Destroy that same call returns false.
  EXPECT_FALSE(t.runtime->FindObject("AdBanner")->ActiveSelf());

  ASSERT_TRUE(slot.Show());
  t.Frames(1);
  EXPECT_FLOAT_EQ(RowBottom(), kSafeBottom + 50);

  slot.Destroy();
  t.Frames(1);
  EXPECT_FLOAT_EQ(RowBottom(), 0);
  EXPECT_FALSE(slot.HasBanner());
  EXPECT_EQ(t.runtime->FindObject("AdBanner"), nullptr);
  EXPECT_FALSE(slot.Show());
  // Impression once for the banner, not again when shown after hiding.
  EXPECT_EQ(events, std::vector<std::string>{"impression"});
}

TEST_F(BannerSlotTest, ABarredSlotKeepsItsBannerOffTheScreenUntilItIsAllowedAgain) {
  // The bar is set before there is a banner. The slot still accepts the banner and holds it, but
  // shows nothing and takes no space.
  slot.SetAllowed(false);
  slot.Show(Creative(320, 50), Recorded());
  t.Frames(1);
  EXPECT_TRUE(slot.HasBanner());
  EXPECT_FALSE(slot.IsShown());
  EXPECT_FLOAT_EQ(RowBottom(), 0) << "the strip is the app's while barred";
  EXPECT_TRUE(events.empty()) << "no impression while off the screen";
  // Lifting the bar shows the waiting banner without another Show, and its impression is reported
  // now and not when it was handed over.
  slot.SetAllowed(true);
  t.Frames(1);
  EXPECT_TRUE(slot.IsShown());
  EXPECT_FLOAT_EQ(RowBottom(), kSafeBottom + 50);
  EXPECT_EQ(events, std::vector<std::string>{"impression"});

  // Hidden while barred, it stays hidden once allowed.
  slot.SetAllowed(false);
  // Hide must be remembered while barred, or lifting the bar would bring back a banner that the
  // app no longer wants shown.
  slot.Hide();
  slot.SetAllowed(true);
  t.Frames(1);
  EXPECT_FALSE(slot.IsShown());
  EXPECT_FLOAT_EQ(RowBottom(), 0);
  // The banner was hidden and not dropped, so the slot can still show it.
  EXPECT_TRUE(slot.Show());
  EXPECT_TRUE(slot.IsShown());
}

TEST_F(BannerSlotTest, ABannerWiderThanTheSafeAreaIsScaledDownToItsWidth) {
  // The safe area is 360 wide, so the scale is 360 / 720 = 0.5 and the height follows from 100 to
  // 50.
  slot.Show(Creative(720, 100), Recorded());
  t.Frames(1);
  const engine::Rect banner = Bounds("AdBanner/Creative");
  EXPECT_FLOAT_EQ(banner.x, 0);
  EXPECT_FLOAT_EQ(banner.width, kWidth);
  EXPECT_FLOAT_EQ(banner.height, 50);
}

TEST_F(BannerSlotTest, ANewBannerReplacesTheOldOne) {
  slot.Show(Creative(320, 50, "https://ads.test/old"), Recorded());
  t.Frames(1);
  slot.Show(Creative(300, 80, "https://ads.test/new"), Recorded());
  t.Frames(1);
  int banners = 0;
  // FindObject would return one banner even if the old one were still there, so the roots are
  // counted.
  for (const auto& root : t.runtime->PersistentScene().Roots())
    banners += root->Name() == "AdBanner" ? 1 : 0;
  EXPECT_EQ(banners, 1);
  EXPECT_FLOAT_EQ(Bounds("AdBanner/Creative").height, 80);
  EXPECT_FLOAT_EQ(RowBottom(), kSafeBottom + 80);
  // The old banner's link must be gone with it: a single tap opens the new address and nothing
  // else.
  ASSERT_TRUE(driver->Tap("AdBanner/Creative").Ok());
  EXPECT_EQ(urls.Opened(), std::vector<std::string>{"https://ads.test/new"});
}

TEST_F(BannerSlotTest, ATapOpensTheClickUrlLeavesTheAppAndReturnsTheNextFrame) {
  slot.Show(Creative(320, 50, "https://ads.test/click"), Recorded());
  t.Frames(1);
  // Drops the impression, so the list holds just what the tap causes.
  events.clear();
  const engine::Vector2 centre = *engine::ScreenCentre(*t.runtime->FindObject("AdBanner/Creative"));
  driver->Press(centre);
  driver->Release(centre);
  EXPECT_EQ(urls.Opened(), std::vector<std::string>{"https://ads.test/click"});
  // The click is reported before the app is left. The return is not reported until the next frame
  // has run.
  EXPECT_EQ(events, (std::vector<std::string>{"clicked", "left"}));
  EXPECT_EQ(appClicks, 0);
  t.Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"clicked", "left", "returned"}));
  // More frames must not report the return again.
  t.Frames(3);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(BannerSlotTest, ShotOfABannerBelowTheApp) {
  slot.Show(Creative(320, 50), Recorded());
  t.Frames(1);
  Keep("ad_banner");
  // The banner's creative is drawn in its slot: its yellow frame at the
  // bottom-left corner.
  const engine::Color32 corner = frame.GetPixel((kWidth - 320) / 2, static_cast<int>(kSafeBottom));
  // High red and green with low blue is the yellow of the creative's frame. Rows count up from the
  // bottom, so the sampled row is the banner's lowest, right above the safe inset.
  EXPECT_GT(corner.r, 200);
  EXPECT_GT(corner.g, 150);
  EXPECT_LT(corner.b, 100);
}

}  // namespace
}  // namespace wardlux::testing
