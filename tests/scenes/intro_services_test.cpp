// What the main scene adds to its intro and over its panels, against the
// sample content: the server's notice, one promotion banner a second after
// start whose tap opens its store page and logs its event, analytics
// start-up, and the rating prompt 150 s in, which the back key closes
// without leaving the panel under it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/rate_my_app.h"
#include "engine/ui/text.h"
#include "platform/analytics/recording_analytics.h"
#include "tests/scenes/scene_fixture.h"

namespace wardlux::testing {
namespace {

// Runs the main scene with a recording analytics service and a clock whose step the tests change,
// so that timed events arrive after few frames. Taps then go through the driver, and their effects
// are read from the recorded URLs, event names and preferences. The analytics object must be
// provided before Open and must outlive the runtime, and the fixture's set-up and tear-down keep
// that order.
const std::string kIntro = "Canvas/SafeArea/Intro";

class IntroServicesTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // A fatal failure in the base set-up doesn't stop this override by itself, and `t` may not be
    // usable then.
    if (HasFatalFailure())
      return;
    analytics = std::make_unique<platform::RecordingAnalytics>(t->runtime->Poster());
    t->runtime->Services().Provide<platform::Analytics>(*analytics);
  }
  void TearDown() override {
    // The runtime holds a reference to the analytics object, so it is shut down while that object
    // still exists; the reset comes last. The null check covers a set-up that failed early.
    if (t)
      t->runtime->Shutdown();
    SceneFixture::TearDown();
    analytics.reset();
  }
  // Tests each banner's own active flag, not its parents'. A missing strip gives an empty list.
  std::vector<engine::SceneObject*> ShownBanners() {
    std::vector<engine::SceneObject*> shown;
    engine::SceneObject* strip = Find(kIntro + "/Banners");
    for (std::size_t i = 0; strip && i < strip->ChildCount(); ++i) {
      if (strip->Child(i)->ActiveSelf())
        shown.push_back(strip->Child(i));
    }
    return shown;
  }

  std::unique_ptr<platform::RecordingAnalytics> analytics;
};

TEST_F(IntroServicesTest, TheIntroShowsTheNoticeAndOneBannerASecondAfterStart) {
  Open(1);
  engine::Text* notice = Find(kIntro + "/Notice")->GetComponent<engine::Text>();
  ASSERT_TRUE(RunUntil([&] { return !notice->GetText().empty(); }));
  EXPECT_EQ(notice->GetText(), "New this week: fresh shirts and faces. Tap any ID to copy it.");
  EXPECT_TRUE(analytics->StartedUp());

  EXPECT_EQ(Find(kIntro + "/Banners")->ChildCount(), 12u);
  // With quarter-second steps each half second takes two frames: no banner after the first half,
  // one after the second.
  t->clock.SetStep(0.25);
  t->RunFor(0.5);
  EXPECT_TRUE(ShownBanners().empty());
  t->RunFor(0.5);
  ASSERT_EQ(ShownBanners().size(), 1u);
  // The vector is a temporary, but the reference is to the scene's object and stays valid after
  // the vector is gone.
  engine::SceneObject& banner = *ShownBanners()[0];
  t->clock.SetStep(1.0 / 60);
  // A condition that never holds makes RunUntil use up its limit of 30, so the scene runs on
  // before the screenshot. Its false result is expected and ignored.
  RunUntil([] { return false; }, 30);
  Keep("intro-banner");

  Tap(banner.Path());
  ASSERT_EQ(services->urls.Opened().size(), 1u);
  const std::string& opened = services->urls.Opened()[0];
  // Which banner is shown isn't fixed, so the checks branch on its name.
  if (banner.Name() == "Banner_link") {
    EXPECT_EQ(opened, "https://www.roblox.com/");
  } else {
    EXPECT_TRUE(opened.starts_with("market://details?id=com.dovecraft.")) << opened;
  }
  // Every banner but the main app's plain one logs its click.
  EXPECT_EQ(analytics->Names().size(), banner.Name() == "Banner_kestrum" ? 0u : 1u);

  Tap(banner.Path() + "/Close");
  EXPECT_TRUE(ShownBanners().empty());
}

TEST_F(IntroServicesTest, TheRatingPromptComesOverThePanel150SecondsInAndBackClosesIt) {
  Open(1);
  t->Frames(2);
  Tap(kIntro + "/StartButton");
  engine::SceneObject* popup = Find("RatePrompt/RateUsPopUp");
  ASSERT_NE(popup, nullptr);
  // One-second steps cover 148 s in about 148 frames instead of 8,880 at 60 a second.
  t->clock.SetStep(1.0);
  t->RunFor(148);
  EXPECT_FALSE(popup->ActiveInHierarchy());
  // The few frames before the long run add only a fraction of a second, so the prompt is still
  // hidden after 148 s and due after these two.
  t->RunFor(2);
  ASSERT_TRUE(popup->ActiveInHierarchy());
  t->clock.SetStep(1.0 / 60);
  Keep("rate-prompt");

  driver->GetInput().BackKey();
  t->Frames(2);
  EXPECT_FALSE(popup->ActiveInHierarchy());
  EXPECT_TRUE(Find("Canvas/SafeArea/GameApp")->ActiveInHierarchy());
}

TEST_F(IntroServicesTest, RatingOpensTheStorePageRecordsItAndClosesThePrompt) {
  Open(1);
  t->Frames(2);
  // Calls the prompt directly, which skips the 150 s wait.
  Find("Services/Rating")->GetComponent<app::RateMyApp>()->ShowRatePopUp();
  t->Frames(2);
  Tap("RatePrompt/RateUsPopUp/Card/Rate");
  // Comparing the whole list also proves that nothing else was opened.
  EXPECT_EQ(services->urls.Opened(),
            std::vector<std::string>{
                "https://play.google.com/store/apps/details?id=com.dovecraft.wardlux"});
  EXPECT_TRUE(t->preferences.HasKey(app::RateMyApp::kRatedKey));
  EXPECT_FALSE(Find("RatePrompt/RateUsPopUp")->ActiveInHierarchy());

  // Not now only closes it.
  Find("Services/Rating")->GetComponent<app::RateMyApp>()->ShowRatePopUp();
  t->Frames(2);
  Tap("RatePrompt/RateUsPopUp/Card/Close");
  EXPECT_FALSE(Find("RatePrompt/RateUsPopUp")->ActiveInHierarchy());
  // Still the one page from the Rate tap above, so closing opened none.
  EXPECT_EQ(services->urls.Opened().size(), 1u);
}

}  // namespace
}  // namespace wardlux::testing
