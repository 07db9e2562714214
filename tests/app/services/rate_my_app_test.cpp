// The rating prompt on the manual frame clock, run after run over one
// preference file: shown 150 s into a first run and not again in that run
// once closed; never again after the rating link was followed, even when
// that run did not end cleanly; again in the next run after a mere close.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/services/rate_my_app.h"
#include "engine/core/preference_store.h"
#include "engine/device/recording_url_opener.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

constexpr const char* kStorePage =
    "https://play.google.com/store/apps/details?id=com.dovecraft.wardlux";

// One run of the app: the preferences read from the file, the prompt's
// scene opened at frame-clock time 0, frames of a quarter second.
struct AppRun {
  explicit AppRun(const std::filesystem::path& preferenceFile) : t(0.25) {
    t.preferences = engine::PreferenceStore(preferenceFile, &t.log);
    t.preferences.Load();
    t.runtime->Services().Provide<engine::UrlOpener>(urls);
    t.OpenSceneBuiltBy([this](engine::Scene& scene) {
      popup = &scene.CreateRoot("RateUsPopUp");
      popup->Hide();
      rating = &scene.CreateRoot("Rating").AddComponent<app::RateMyApp>();
      rating->RateUsPopUp = popup;
      rating->storePageUrl = kStorePage;
    });
  }
  bool Shown() const { return popup->ActiveSelf(); }

  TestRuntime t;
  engine::RecordingUrlOpener urls;
  engine::SceneObject* popup = nullptr;
  app::RateMyApp* rating = nullptr;
};

class RateMyAppTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir / "preferences.txt"; }
  TempDir dir;
};

TEST_F(RateMyAppTest, AFirstRunShowsThePromptOnce150SecondsAfterStart) {
  AppRun run(File());
  run.t.RunFor(149.75);
  EXPECT_FALSE(run.Shown());
  run.t.Frames(1);
  EXPECT_DOUBLE_EQ(run.t.clock.Now(), 150.0);
  EXPECT_TRUE(run.Shown());
  run.rating->CloseRatePopUp();
  run.t.RunFor(600);
  EXPECT_FALSE(run.Shown());
  EXPECT_TRUE(run.urls.Opened().empty());
}

TEST_F(RateMyAppTest, AfterTheLinkWasFollowedNoLaterRunAsks) {
  {
    AppRun first(File());
    first.t.RunFor(150);
    ASSERT_TRUE(first.Shown());
    first.rating->RateUsMarketURL();
    EXPECT_EQ(first.urls.Opened(), std::vector<std::string>{kStorePage});
    // The operation itself leaves the popup to the scene's buttons.
    EXPECT_TRUE(first.Shown());
    // The run ends without a clean exit: the mark is on disk already.
  }
  engine::PreferenceStore stored(File(), nullptr);
  stored.Load();
  ASSERT_TRUE(stored.HasKey(app::RateMyApp::kRatedKey));
  EXPECT_EQ(stored.GetInt(app::RateMyApp::kRatedKey, -1), 0);

  for (int later = 0; later < 2; ++later) {
    AppRun run(File());
    EXPECT_EQ(run.t.runtime->Calls().PendingCount(), 0u);
    run.t.RunFor(400);
    EXPECT_FALSE(run.Shown()) << "run " << later + 2;
  }
}

TEST_F(RateMyAppTest, AfterAMereCloseTheNextRunAsksAgain) {
  {
    AppRun first(File());
    first.t.RunFor(150);
    ASSERT_TRUE(first.Shown());
    first.rating->CloseRatePopUp();
    first.t.runtime->Shutdown();
  }
  AppRun second(File());
  second.t.RunFor(149.75);
  EXPECT_FALSE(second.Shown());
  second.t.Frames(1);
  EXPECT_TRUE(second.Shown());
}

TEST_F(RateMyAppTest, OnlyThePresenceOfTheMarkCounts) {
  {
    engine::PreferenceStore store(File(), nullptr);
    store.SetString(app::RateMyApp::kRatedKey, "anything");
    ASSERT_TRUE(store.Save().Ok());
  }
  AppRun run(File());
  run.t.RunFor(300);
  EXPECT_FALSE(run.Shown());
}

TEST_F(RateMyAppTest, TheOperationsAreCalledByName) {
  AppRun run(File());
  EXPECT_TRUE(run.rating->CallOperation("ShowRatePopUp"));
  EXPECT_TRUE(run.Shown());
  EXPECT_TRUE(run.rating->CallOperation("CloseRatePopUp"));
  EXPECT_FALSE(run.Shown());
  EXPECT_TRUE(run.rating->CallOperation("RateUsMarketURL"));
  EXPECT_EQ(run.urls.Opened().size(), 1u);
}

}  // namespace
}  // namespace wardlux::testing
