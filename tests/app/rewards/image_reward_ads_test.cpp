// A reward tile's views through the ad facade, on both networks' SDKs
// against the sample ad servers: a watch-ad tap shows a rewarded ad, and
// the count of views still needed drops only when its reward is earned,
// by one, stored at once under "RewardAdWatched_" + id so that it survives
// a restart and wins over the catalog. At zero the download button shows,
// for good. A tile that goes while its ad is up is not reached.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/rewards/image_reward.h"
#include "app/services/audio_manager.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/core/math/color32.h"
#include "engine/core/preference_store.h"
#include "engine/media/texture.h"
#include "engine/ui/text.h"
#include "tests/app/ads/ad_mob_fixture.h"
#include "tests/app/rewards/reward_tile_template.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wired_audio_manager.h"

namespace wardlux::testing {
namespace {

using app::ImageReward;

constexpr const char* kId = "neon_grid";
constexpr const char* kKey = "RewardAdWatched_neon_grid";
constexpr const char* kPreviewUrl = "https://content.wardlux.com/apps/Wardlux/gfx/neon_grid.png";

class TileAdsTest : public AdMobFixture {
 protected:
  void SetUp() override {
    AdMobFixture::SetUp();
    if (HasFatalFailure())
      return;
    audio = std::make_unique<engine::SilentAudioOutput>(&env->t.clock);
    Runtime().Services().Provide<engine::AudioOutput>(*audio);
    ReloadPreferences();
    engine::Scene& scene = *Runtime().ActiveScene();
    AddWiredAudioManager(scene);
    auto texture = engine::Texture::Create(2, 2, engine::Color32{9, 9, 9, 255}).Value();
    tileTemplate = &MakeRewardTileTemplate(
        scene, data.Path(), engine::Sprite::WholeTexture(texture, engine::Vector2{0.5f, 0.5f}));
    grid = &scene.CreateRoot("Grid");
    Frames(1);
  }
  void TearDown() override {
    if (env)
      Runtime().Shutdown();
    AdMobFixture::TearDown();
    audio.reset();
  }

  // The preferences as a new run of the app reads them from its file.
  void ReloadPreferences() {
    env->t.preferences = engine::PreferenceStore(data / "preferences.txt", &env->t.log);
    env->t.preferences.Load();
  }
  // What the file holds right now, without any save on the way out.
  std::optional<int> StoredOnDisk() {
    engine::PreferenceStore store(data / "preferences.txt", &env->t.log);
    store.Load();
    if (!store.HasKey(kKey))
      return std::nullopt;
    return store.GetInt(kKey, -100);
  }
  // The facade started with its ads loaded, and a new tile needing 3 views.
  ImageReward& LoadedAndATile() {
    StartAdMob();
    EXPECT_TRUE(UntilPrimaryLoaded());
    return NewTile(3);
  }
  ImageReward& NewTile(std::int32_t requiredViews) {
    engine::SceneObject& copy = Runtime().Instantiate(*tileTemplate, grid);
    ImageReward& tile = *copy.GetComponent<ImageReward>();
    tile.Initialize(kPreviewUrl, kId, requiredViews);
    return tile;
  }
  void ExpectLocked(const ImageReward& tile, const std::string& count) {
    EXPECT_EQ(tile.textRemaining->GetText(), count);
    EXPECT_TRUE(Shown(tile.textRemaining.Get()));
    EXPECT_TRUE(Shown(tile.buttonWatchAd.Get()));
    EXPECT_FALSE(Shown(tile.buttonDownload.Get()));
  }
  void ExpectUnlocked(const ImageReward& tile) {
    EXPECT_FALSE(Shown(tile.textRemaining.Get()));
    EXPECT_FALSE(Shown(tile.buttonWatchAd.Get()));
    EXPECT_TRUE(Shown(tile.buttonDownload.Get()));
  }
  // A watch-ad tap, the ad watched until its reward, closed, and the next
  // one loaded.
  void WatchToTheEnd(ImageReward& tile) {
    const int before = tile.RemainingViews();
    Press(tile.buttonWatchAd.Get());
    ASSERT_NE(overlay->Current(), nullptr) << "no ad was shown";
    ASSERT_TRUE(env->t.RunUntil([&] { return tile.RemainingViews() < before; }));
    CloseAndReload();
  }
  void CloseAndReload() {
    std::weak_ptr<platform::primary::RewardedAd> closed = admob->rewardedAd;
    TapCloseWhenOffered();
    ASSERT_TRUE(PumpUntil([&] { return closed.expired() && admob->rewardedAd != nullptr; }));
  }

  TempDir data;
  std::unique_ptr<engine::SilentAudioOutput> audio;
  engine::SceneObject* tileTemplate = nullptr;
  engine::SceneObject* grid = nullptr;
};

TEST_F(TileAdsTest, TheCountDropsOnlyWhenTheRewardIsEarnedAndIsStoredAtOnce) {
  ImageReward& tile = LoadedAndATile();
  ExpectLocked(tile, "3");

  Press(tile.buttonWatchAd.Get());
  EXPECT_EQ(audio->CountOneShots("mult"), 1u);
  ASSERT_NE(overlay->Current(), nullptr);
  RunFor(kPrimaryWatchSeconds / 2);
  ExpectLocked(tile, "3");
  EXPECT_FALSE(env->t.preferences.HasKey(kKey)) << "not before it is earned";
  ASSERT_TRUE(env->t.RunUntil([&] { return tile.RemainingViews() == 2; }));
  ExpectLocked(tile, "2");
  EXPECT_EQ(env->t.preferences.GetInt(kKey, -1), 2);
  EXPECT_EQ(StoredOnDisk(), 2) << "a kill now keeps the view";
  RunFor(5);
  EXPECT_EQ(tile.RemainingViews(), 2) << "once for the ad";
  CloseAndReload();
  RunFor(kPrimaryWatchSeconds);
  EXPECT_EQ(tile.RemainingViews(), 2);
}

TEST_F(TileAdsTest, AnAdClosedBeforeItsRewardChangesNothing) {
  ImageReward& tile = LoadedAndATile();
  Press(tile.buttonWatchAd.Get());
  ASSERT_NE(overlay->Current(), nullptr);
  CloseAndReload();
  RunFor(2 * kPrimaryWatchSeconds);
  ExpectLocked(tile, "3");
  EXPECT_FALSE(env->t.preferences.HasKey(kKey));
  // The next ad counts, once.
  WatchToTheEnd(tile);
  EXPECT_EQ(tile.RemainingViews(), 2);
}

TEST_F(TileAdsTest, WithNoAdToShowATapPlaysItsSoundAndNothingElse) {
  platform::primary::MobileAdsConfig config = PrimaryConfig();
  config.neverFill = true;
  RestartPrimary(config);
  StartAdMob();
  Frames(5);
  ImageReward& tile = NewTile(3);
  Press(tile.buttonWatchAd.Get());
  RunFor(kPrimaryWatchSeconds + 1);
  EXPECT_EQ(audio->CountOneShots("mult"), 1u);
  EXPECT_EQ(overlay->Current(), nullptr);
  ExpectLocked(tile, "3");
  EXPECT_FALSE(env->t.preferences.HasKey(kKey));
}

TEST_F(TileAdsTest, ThreeRewardsUnlockTheDownloadForGoodAcrossARestart) {
  ImageReward& tile = LoadedAndATile();
  for (int i = 0; i < 3; ++i)
    WatchToTheEnd(tile);
  ExpectUnlocked(tile);
  EXPECT_EQ(tile.textRemaining->GetText(), "0");
  EXPECT_EQ(env->t.preferences.GetInt(kKey, -1), 0);

  // An unlocked tile's watch-ad button asks for no ad, should it be tapped.
  Press(tile.buttonWatchAd.Get());
  EXPECT_EQ(overlay->Current(), nullptr);

  // The next run reads the stored 0, whatever the catalog says now.
  ReloadPreferences();
  ExpectUnlocked(NewTile(5));
}

TEST_F(TileAdsTest, OneRewardAndARestartLeaveTwoWhateverTheCatalogSaysNow) {
  ImageReward& tile = LoadedAndATile();
  WatchToTheEnd(tile);
  ReloadPreferences();
  EXPECT_EQ(env->t.preferences.GetInt(kKey, -1), 2);
  ExpectLocked(NewTile(3), "2");
  ExpectLocked(NewTile(8), "2");
}

TEST_F(TileAdsTest, ATileThatGoesWhileItsAdIsUpIsNotReachedByTheReward) {
  ImageReward& tile = LoadedAndATile();
  Press(tile.buttonWatchAd.Get());
  ASSERT_NE(overlay->Current(), nullptr);
  Runtime().Destroy(tile.Owner());
  Frames(1);
  RunFor(kPrimaryWatchSeconds + 1);
  EXPECT_FALSE(env->t.preferences.HasKey(kKey));
  CloseAndReload();
}

}  // namespace
}  // namespace wardlux::testing
