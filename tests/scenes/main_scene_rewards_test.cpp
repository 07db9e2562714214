// The reward gallery of the app's real main scene, on the sample content:
// its tab beside the categories, the header's pictures (the banner of the
// settings, a pick of the random-picture list), a grid of tiles whose
// first batch shows each picture's preview and what it still needs, the
// rest of the catalog once the grid is scrolled to its end, and a
// download tapped on an unlocked tile that shows the "saved" popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/rewards/image_reward.h"
#include "app/rewards/image_reward_loader.h"
#include "app/services/audio_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "platform/analytics/recording_analytics.h"
#include "platform/gallery/recording_gallery.h"
#include "platform/javabridge/java_bridge.h"
#include "platform/toasts/recording_toasts.h"
#include "tests/scenes/scene_fixture.h"

namespace wardlux::testing {
namespace {

const std::string kRewards = "Canvas/SafeArea/GameApp/Screens/Rewards";
const std::string kGrid = kRewards + "/Grid";
const std::string kTiles = kGrid + "/Viewport/Content";

class MainSceneRewardsTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    if (HasFatalFailure())
      return;
    analytics = std::make_unique<platform::RecordingAnalytics>(t->runtime->Poster());
    gallery = std::make_unique<platform::RecordingGallery>(t->runtime->Poster());
    bridge = std::make_unique<platform::JavaBridge>(toasts);
    t->runtime->Services().Provide<platform::Analytics>(*analytics);
    t->runtime->Services().Provide<platform::Gallery>(*gallery);
    t->runtime->Services().Provide<platform::JavaBridge>(*bridge);
  }
  void TearDown() override {
    if (t)
      t->runtime->Shutdown();
    bridge.reset();
    SceneFixture::TearDown();
  }

  // Into the app panel and onto the gallery's tab, until its first batch
  // has its previews.
  app::ImageRewardLoader& OpenGallery() {
    Open(1);
    t->Frames(2);
    Tap("Canvas/SafeArea/Intro/StartButton");
    Tap("Canvas/SafeArea/GameApp/Tabs/TabRewards");
    auto& loader = *Find(kRewards)->GetComponent<app::ImageRewardLoader>();
    EXPECT_TRUE(RunUntil(
        [&] { return loader.LoadedCount() == 10 && services->http.InFlightCount() == 0; }));
    t->Frames(2);
    return loader;
  }
  app::ImageReward& Tile(int index) {
    engine::SceneObject* tile = Find(kTiles + "/RewardTile[" + std::to_string(index) + "]");
    EXPECT_NE(tile, nullptr) << index;
    return *tile->GetComponent<app::ImageReward>();
  }
  bool Shown(const std::string& path) {
    engine::SceneObject* object = Find(path);
    return object && object->ActiveInHierarchy();
  }

  std::unique_ptr<platform::RecordingAnalytics> analytics;
  std::unique_ptr<platform::RecordingGallery> gallery;
  platform::RecordingToasts toasts;
  std::unique_ptr<platform::JavaBridge> bridge;
};

TEST_F(MainSceneRewardsTest, TheGalleryTabShowsTheFirstBatchOfTheSampleCatalog) {
  app::ImageRewardLoader& loader = OpenGallery();
  EXPECT_TRUE(Shown(kRewards));
  EXPECT_FALSE(Shown("Canvas/SafeArea/GameApp/Screens/Catalog"));
  EXPECT_FALSE(Shown("Canvas/SafeArea/GameApp/Screens/Favourites"));
  EXPECT_EQ(Find(kTiles)->ChildCount(), 10u);
  EXPECT_EQ(loader.AllItems().size(), 12u);
  EXPECT_FALSE(loader.LoadedFromFallback());

  // Each tile shows its own preview, and what it needs: the sample's first
  // picture is free, its fourth needs three views.
  for (int i = 0; i < 10; ++i) {
    const app::ImageReward& tile = Tile(i);
    EXPECT_EQ(tile.ImageId(), loader.AllItems()[static_cast<std::size_t>(i)].id);
    EXPECT_EQ(tile.previewImage->GetSprite()->GetTexture()->Width(), 256) << tile.ImageId();
  }
  EXPECT_EQ(Tile(0).ImageId(), "sunset_stripes");
  EXPECT_TRUE(Shown(kTiles + "/RewardTile[0]/Download"));
  EXPECT_FALSE(Shown(kTiles + "/RewardTile[0]/WatchAd"));
  EXPECT_EQ(Tile(3).ImageId(), "neon_grid");
  EXPECT_TRUE(Shown(kTiles + "/RewardTile[3]/WatchAd"));
  EXPECT_TRUE(Shown(kTiles + "/RewardTile[3]/Remaining"));
  EXPECT_FALSE(Shown(kTiles + "/RewardTile[3]/Download"));
  EXPECT_EQ(Find(kTiles + "/RewardTile[3]/Remaining")->GetComponent<engine::Text>()->GetText(),
            "3");

  // The header's pictures came: the banner, and a pick of the list.
  ASSERT_TRUE(RunUntil([&] {
    const auto* pick = Find(kRewards + "/Header/PickFrame/Pick")->GetComponent<engine::Image>();
    return pick->GetSprite()->Name() != "picture";
  }));
  const auto* banner = Find(kRewards + "/Header/Banner")->GetComponent<engine::RawImage>();
  EXPECT_EQ(banner->GetTexture()->Width(), 1024);
  EXPECT_EQ(t->capture->Count(engine::LogLevel::kInfo, "Image Loaded"), 1u);
  for (const char* failure :
       {"Failed to load JSON from both", "JSON parse error", "Failed to load preview image"}) {
    EXPECT_EQ(t->capture->CountStartingWith(engine::LogLevel::kError, failure) +
                  t->capture->CountStartingWith(engine::LogLevel::kWarning, failure),
              0u)
        << failure;
  }
  t->Frames(2);
  Keep("reward_gallery");
}

TEST_F(MainSceneRewardsTest, ScrollingTheGridToItsEndBringsTheRestOfTheCatalog) {
  app::ImageRewardLoader& loader = OpenGallery();
  engine::Status scrolled = driver->Scroll(kGrid, 3000);
  ASSERT_TRUE(scrolled.Ok()) << scrolled.ErrorMessage();
  ASSERT_TRUE(RunUntil([&] { return Find(kTiles)->ChildCount() == 12u; }));
  EXPECT_EQ(Tile(11).ImageId(), "ember_red");
  EXPECT_TRUE(driver->Scroll(kGrid, 3000).Ok());
  ASSERT_TRUE(RunUntil([&] { return loader.AllLoaded(); }));
  EXPECT_EQ(Find(kTiles)->ChildCount(), 12u);
  RunUntil([&] { return services->http.InFlightCount() == 0; });
  // The list springs back from where the drag pulled it.
  t->RunFor(1.0);
  Keep("reward_gallery_end");
}

TEST_F(MainSceneRewardsTest, ADownloadTappedOnAnUnlockedTileShowsTheSavedPopup) {
  OpenGallery();
  const std::string popup = "Canvas/SafeArea/GameApp/ImageSavedPopUp";
  EXPECT_EQ(app::AudioManager::instance->ImageSavedPopUpText.Get(), Find(popup));
  EXPECT_FALSE(Shown(popup));
  Tap(kTiles + "/RewardTile[0]/Download");
  EXPECT_EQ(services->audio.CountOneShots("shutter"), 1u);
  ASSERT_TRUE(RunUntil([&] { return Shown(popup); }));
  bridge->WaitForUiThread();
  EXPECT_EQ(toasts.Messages(), std::vector<std::string>{std::string(app::ImageReward::kSaved)});
  ASSERT_EQ(gallery->Saves().size(), 1u);
  EXPECT_EQ(gallery->Saves()[0].source, dataDir.Path() / "sunset_stripes.png");
  EXPECT_EQ(gallery->Saves()[0].album, "My Outfits");
  ASSERT_EQ(analytics->Names(), std::vector<std::string>{"downloadGFX"});
  Keep("reward_gallery_saved");
}

}  // namespace
}  // namespace wardlux::testing
