// The full-screen layer of interstitial and rewarded ads on the manual frame
// clock: the countdown and the reward, closing, the shows that fail, taps on
// the creative, and input (presses, the back key) kept from the app below.

#include "platform/ads/ad_overlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/back_key.h"
#include "engine/ui/text.h"
#include "platform/ads/banner_slot.h"
#include "tests/platform/ads/ad_fixture.h"

namespace wardlux::testing {
namespace {

// Clock readings are sums of frame steps, so a span meant to be 5 s can read as 4.9999999. This
// slack keeps such rounding from counting as a missed or early frame.
constexpr double kSlack = 1e-6;

// Shows real ads on a real overlay and records what their callbacks report. The overlay is a
// member here, so it is built after the base fixture's runtime and goes before it. The ads are
// locals of the tests, so they are gone before the overlay they refer to.
class AdOverlayTest : public AdFixture {
 protected:
  // The callbacks write to three places: the order of events, the reasons for failed shows and a
  // count of rewards. Rewards are therefore missing from the expected event lists and have to be
  // checked by their count.
  std::unique_ptr<platform::FullScreenAd> MakeAd(platform::FullScreenAdKind kind,
                                                 double rewardSeconds = 5,
                                                 std::string url = "https://ads.test/full") {
    platform::FullScreenAdContent content{
        kind, {MakeCreative(200, 300), std::move(url), {200, 300}}, rewardSeconds};
    platform::FullScreenAdEvents recorded{
        .onShown = [this] { events.push_back("shown"); },
        .onImpression = [this] { events.push_back("impression"); },
        .onClicked = [this] { events.push_back("clicked"); },
        .onFailedToShow = [this](const std::string& reason) { failures.push_back(reason); },
        .onDismissed = [this] { events.push_back("dismissed"); },
        .onRewarded = [this] { ++rewards; }};
    return std::make_unique<platform::FullScreenAd>(overlay, std::move(content), recorded);
  }

  // An absent label reads as empty text, so a comparison with a number fails instead of
  // dereferencing null.
  std::string CountdownText() {
    engine::SceneObject* label = t.runtime->FindObject("AdOverlay/Countdown/Label");
    return label ? label->GetComponent<engine::Text>()->GetText() : "";
  }
  // A missing object counts as inactive, so a false result does not tell hidden from removed.
  // Tests that care about removal look for a null from FindObject as well.
  bool Active(const std::string& path) {
    engine::SceneObject* object = t.runtime->FindObject(path);
    return object && object->ActiveInHierarchy();
  }

  platform::AdOverlay overlay{GetRuntime()};
  std::vector<std::string> events;
  std::vector<std::string> failures;
  int rewards = 0;
};

TEST_F(AdOverlayTest, TheRewardIsEarnedOnTheFrameTheCountdownEndsAndOnlyOnce) {
  auto ad = MakeAd(platform::FullScreenAdKind::kRewarded, 5);
  const double shownAt = t.clock.Now();
  ad->Show();
  EXPECT_EQ(CountdownText(), "5");
  EXPECT_TRUE(Active("AdOverlay/Close"));
  // The clock is checked before each further frame, so the loop fails as soon as 5 s have passed
  // without a reward. With the lower bound checked after the loop, this pins the reward to the
  // first frame at or past 5 s.
  while (rewards == 0) {
    ASSERT_LT(t.clock.Now() - shownAt, 5 - kSlack) << "the reward came late";
    t.Frames(1);
  }
  EXPECT_GE(t.clock.Now() - shownAt, 5 - kSlack);
  EXPECT_FALSE(Active("AdOverlay/Countdown"));
  // Frames after the end of the countdown, and later the closing, would each show up here as a
  // second reward if the countdown could pay twice.
  t.RunFor(3);
  EXPECT_EQ(rewards, 1);
  ASSERT_TRUE(driver->Tap("AdOverlay/Close").Ok());
  t.RunFor(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "impression", "dismissed"}));
  EXPECT_EQ(t.runtime->FindObject("AdOverlay"), nullptr);
  EXPECT_EQ(ad->State(), platform::FullScreenAdState::kFinished);
}

TEST_F(AdOverlayTest, TheCountdownShowsWholeSecondsLeft) {
  auto ad = MakeAd(platform::FullScreenAdKind::kRewarded, 3);
  ad->Show();
  t.RunFor(0.5);
  // The time left is rounded up: 2.5 s shows as 3, 1.5 s as 2 and 0.5 s as 1, so the label does
  // not reach 0 while time is left.
  EXPECT_EQ(CountdownText(), "3");
  t.RunFor(1.0);
  EXPECT_EQ(CountdownText(), "2");
  t.RunFor(1.0);
  EXPECT_EQ(CountdownText(), "1");
  EXPECT_NEAR(overlay.SecondsLeft(), 0.5, 0.02);
}

TEST_F(AdOverlayTest, ClosingARewardedAdEarlyEarnsNothing) {
  auto ad = MakeAd(platform::FullScreenAdKind::kRewarded, 5);
  ad->Show();
  // Closes 0.1 s before the reward is due. The 5 s run afterwards go well past that moment, so a
  // countdown still running behind the closed ad would be caught.
  t.RunFor(4.9);
  ASSERT_TRUE(driver->Tap("AdOverlay/Close").Ok());
  t.RunFor(5);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "impression", "dismissed"}));
  EXPECT_EQ(overlay.Current(), nullptr);
}

TEST_F(AdOverlayTest, AnInterstitialOffersItsCloseControlAfterItsCountdown) {
  auto ad = MakeAd(platform::FullScreenAdKind::kInterstitial);
  const double shownAt = t.clock.Now();
  ad->Show();
  EXPECT_FALSE(Active("AdOverlay/Close"));
  // The ad was made with the default rewardSeconds of 5, yet the label starts at 3: an
  // interstitial counts down to its close control by the overlay's own constant.
  EXPECT_EQ(CountdownText(), "3");
  // Closing from code obeys the same countdown as the control, so this call must leave the ad up.
  overlay.Close();
  EXPECT_NE(overlay.Current(), nullptr);
  t.RunUntil([&] { return Active("AdOverlay/Close"); });
  EXPECT_NEAR(t.clock.Now() - shownAt, platform::AdOverlay::kInterstitialCloseSeconds, 1.0 / 60);
  EXPECT_FALSE(Active("AdOverlay/Countdown"));
  ASSERT_TRUE(driver->Tap("AdOverlay/Close").Ok());
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "impression", "dismissed"}));
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdOverlayTest, ShowsThatCannotHappenFailAndChangeNothing) {
  struct Case {
    const char* name;
    // Brings the two ads into the state that makes the later show of `ad` fail.
    std::function<void(platform::FullScreenAd& ad, platform::FullScreenAd& other)> before;
    const char* reason;
  };
  const Case cases[] = {
      {"a second show while it is up", [](auto& ad, auto&) { ad.Show(); },
       "The ad was already shown"},
      {"a show after it was closed",
       [this](auto& ad, auto&) {
         ad.Show();
         overlay.Close();
       },
       "The ad was already shown"},
      {"a show after destroy", [](auto& ad, auto&) { ad.Destroy(); }, "The ad was destroyed"},
      {"another ad is up", [](auto&, auto& other) { other.Show(); }, "Another ad is on screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ad = MakeAd(platform::FullScreenAdKind::kRewarded, 1);
    auto other = MakeAd(platform::FullScreenAdKind::kRewarded, 1);
    c.before(*ad, *other);
    // What is up differs by case: `ad` itself after a second show, `other` when that one is on
    // screen, and null after a close or destroy. The failed show must leave it as it was.
    const platform::FullScreenAd* up = overlay.Current();
    // The preparation records events of its own, such as shown and impression. They are dropped so
    // that the list holds just what the failing show adds.
    events.clear();
    ad->Show();
    EXPECT_EQ(failures, std::vector<std::string>{c.reason});
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(overlay.Current(), up);
    t.RunFor(2);
    // Both ads last 1 s and share the counter, so 2 s are enough for whichever ad is up to earn
    // its one reward. With no ad up the count must stay at 0.
    EXPECT_EQ(rewards, up ? 1 : 0);
    // Empties the overlay and the records, since the next case uses the same ones.
    overlay.Close();
    t.Frames(1);
    failures.clear();
    rewards = 0;
  }
}

TEST_F(AdOverlayTest, DestroyingTheAdOnScreenTakesItOffWithoutDismissing) {
  auto ad = MakeAd(platform::FullScreenAdKind::kRewarded, 2);
  ad->Show();
  t.Frames(2);
  ad->Destroy();
  // The overlay lets go of the ad and its objects stop being active at once, before a frame runs.
  // That the objects are gone from the runtime is checked after the next frame.
  EXPECT_EQ(overlay.Current(), nullptr);
  EXPECT_FALSE(Active("AdOverlay"));
  t.Frames(1);
  EXPECT_EQ(t.runtime->FindObject("AdOverlay"), nullptr);
  // Runs past the 2 s countdown to show that a destroyed ad no longer earns.
  t.RunFor(3);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "impression"}));
  // Going away does the same for an ad still on screen.
  auto second = MakeAd(platform::FullScreenAdKind::kRewarded, 2);
  second->Show();
  // The overlay must drop its pointer when the ad is deleted, or Current would be left dangling.
  second.reset();
  EXPECT_EQ(overlay.Current(), nullptr);
}

TEST_F(AdOverlayTest, ATapOnTheCreativeOpensItsClickUrl) {
  auto ad = MakeAd(platform::FullScreenAdKind::kInterstitial, 0, "https://ads.test/landing");
  ad->Show();
  t.Frames(1);
  // The countdown has barely begun, so the creative takes taps before the ad can be closed. The
  // click leaves the ad on screen.
  ASSERT_TRUE(driver->Tap("AdOverlay/Creative").Ok());
  EXPECT_EQ(urls.Opened(), std::vector<std::string>{"https://ads.test/landing"});
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "impression", "clicked"}));
  EXPECT_NE(overlay.Current(), nullptr);
}

TEST_F(AdOverlayTest, TheCreativeIsFittedIntoTheSafeAreaAndLetterboxed) {
  auto ad = MakeAd(platform::FullScreenAdKind::kRewarded);
  ad->Show();
  t.Frames(1);
  // 200 x 300 into 360 x 700: as wide as the safe area, centred in it.
  const engine::Rect creative = Bounds("AdOverlay/Creative");
  // The scale is the smaller of 360 / 200 = 1.8 and 700 / 300 = 2.33, which gives 360 x 540 and
  // leaves 80 free below and above.
  EXPECT_FLOAT_EQ(creative.width, 360);
  EXPECT_FLOAT_EQ(creative.height, 540);
  EXPECT_FLOAT_EQ(creative.y, kSafeBottom + (700 - 540) / 2.0f);
  // The backdrop covers the whole screen, the strips outside the safe area included.
  const engine::Rect backdrop = Bounds("AdOverlay/Backdrop");
  EXPECT_FLOAT_EQ(backdrop.width, kWidth);
  EXPECT_FLOAT_EQ(backdrop.height, kHeight);
}

TEST_F(AdOverlayTest, NothingBelowTheOverlayReceivesInput) {
  platform::BannerSlot banner(GetRuntime());
  banner.Show({MakeCreative(320, 50), "https://ads.test/banner", {320, 50}}, {});
  auto ad = MakeAd(platform::FullScreenAdKind::kRewarded);
  ad->Show();
  t.Frames(1);
  // The app's button in the letterbox above the creative, and the banner.
  const engine::Vector2 appPoint{kWidth / 2.0f, 700};
  const engine::Vector2 bannerPoint{kWidth / 2.0f, kSafeBottom + 25};
  driver->TapAt(appPoint);
  driver->TapAt(bannerPoint);
  EXPECT_EQ(appClicks, 0);
  EXPECT_TRUE(urls.Opened().empty());
  const engine::SceneObject* hit = driver->ObjectAt(bannerPoint);
  // The creative starts 80 above the safe inset and this point lies 25 above it, so the backdrop
  // is what takes the press meant for the banner.
  EXPECT_EQ(hit ? hit->Name() : "", "Backdrop");

  overlay.Close();
  t.Frames(1);
  hit = driver->ObjectAt(appPoint);
  EXPECT_EQ(hit ? hit->Name() : "", "Button");
  // The same two points now work, which shows that the earlier taps were held back by the overlay
  // and did not simply miss their targets.
  driver->TapAt(appPoint);
  driver->TapAt(bannerPoint);
  EXPECT_EQ(appClicks, 1);
  EXPECT_EQ(urls.Opened(), std::vector<std::string>{"https://ads.test/banner"});
}

TEST_F(AdOverlayTest, TheBackKeyClosesWhatTheCloseControlWouldAndNeverReachesTheApp) {
  int appBacks = 0;
  engine::SceneObject& navigation = t.runtime->CreateObject("Navigation");
  navigation.AddComponent<engine::BackKey>().OnBack().AddListener([&] { ++appBacks; });
  auto interstitial = MakeAd(platform::FullScreenAdKind::kInterstitial);
  interstitial->Show();
  t.Frames(2);
  // This key comes during the countdown. The ad must stay, and the press must be swallowed and not
  // passed on to the app's listener.
  GetInput().BackKey();
  t.Frames(1);
  EXPECT_NE(overlay.Current(), nullptr);
  // Three frames have already run, so adding the full countdown puts the clock past its end.
  t.RunFor(platform::AdOverlay::kInterstitialCloseSeconds);
  GetInput().BackKey();
  t.Frames(1);
  EXPECT_EQ(overlay.Current(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"shown", "impression", "dismissed"}));
  EXPECT_EQ(appBacks, 0);

  auto rewarded = MakeAd(platform::FullScreenAdKind::kRewarded, 5);
  rewarded->Show();
  t.RunFor(1);
  // A rewarded ad can be closed from the start, so the key works after 1 s, at the cost of the
  // reward.
  GetInput().BackKey();
  t.Frames(1);
  EXPECT_EQ(overlay.Current(), nullptr);
  t.RunFor(5);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(appBacks, 0);
  // With no ad up the key is the app's again.
  GetInput().BackKey();
  t.Frames(1);
  EXPECT_EQ(appBacks, 1);
}

TEST_F(AdOverlayTest, ShotOfARewardedAdOverTheAppAndItsBanner) {
  platform::BannerSlot banner(GetRuntime());
  banner.Show({MakeCreative(320, 50), "https://ads.test/banner", {320, 50}}, {});
  auto ad = MakeAd(platform::FullScreenAdKind::kRewarded, 5);
  ad->Show();
  t.RunFor(1.2);
  Keep("ad_overlay");
  // The letterbox above the creative is the dark backdrop, not the app.
  const engine::Color32 letterbox = frame.GetPixel(kWidth / 2, static_cast<int>(kSafeBottom) + 30);
  // Rows count up from the bottom, so the sampled pixel lies 30 above the safe inset. The banner
  // fills 50 there and the creative starts at 80, so a dark pixel means that the backdrop hides
  // the banner too.
  EXPECT_LT(letterbox.r, 30);
  EXPECT_LT(letterbox.g, 30);
  EXPECT_LT(letterbox.b, 30);
}

}  // namespace
}  // namespace wardlux::testing
