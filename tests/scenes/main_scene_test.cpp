// The app's real scenes: the launch scene loads the main scene, the intro
// and the app panel switch, and the catalog fills from the content server.

#include <gtest/gtest.h>

#include "app/favourites/save_to_fav.h"
#include "app/shell/main.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/scenes/scene_fixture.h"

namespace wardlux::testing {
namespace {

class MainSceneTest : public SceneFixture {};

TEST_F(MainSceneTest, TheLaunchSceneFillsItsBarAndOpensTheMainScene) {
  Open(0);
  Keep("launch");
  auto* bar = Find("Canvas/SafeArea/Launch/Bar/Fill")->GetComponent<engine::Image>();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(RunUntil([&] { return t->runtime->ActiveScene()->Name() == "Main"; }));
  EXPECT_EQ(t->capture->Count(engine::LogLevel::kInfo, "Scene \"Main\" opened"), 1u);
  EXPECT_TRUE(Find("Canvas/SafeArea/Intro")->ActiveInHierarchy());
  EXPECT_FALSE(Find("Canvas/SafeArea/GameApp")->ActiveInHierarchy());
}

TEST_F(MainSceneTest, StartAndHomeSwitchThePanels) {
  Open(1);
  t->Frames(2);
  Keep("intro");
  Tap("Canvas/SafeArea/Intro/StartButton");
  EXPECT_FALSE(Find("Canvas/SafeArea/Intro")->ActiveInHierarchy());
  EXPECT_TRUE(Find("Canvas/SafeArea/GameApp")->ActiveInHierarchy());
  EXPECT_EQ(services->audio.CountOneShots("mult"), 1u);
  ASSERT_TRUE(RunUntil([&] {
    engine::SceneObject* content =
        Find("Canvas/SafeArea/GameApp/Screens/Catalog/List0/Viewport/Content");
    return content && content->ChildCount() >= 10;
  }));
  t->Frames(2);
  Keep("catalog");
  Tap("Canvas/SafeArea/GameApp/TopBar/HomeButton");
  EXPECT_TRUE(Find("Canvas/SafeArea/Intro")->ActiveInHierarchy());
}

TEST_F(MainSceneTest, TheBackKeyGoesFromTheAppPanelToTheIntroAndNoFurther) {
  Open(1);
  t->Frames(2);
  Tap("Canvas/SafeArea/Intro/StartButton");
  ASSERT_TRUE(Find("Canvas/SafeArea/GameApp")->ActiveInHierarchy());
  driver->GetInput().BackKey();
  t->Frames(1);
  EXPECT_TRUE(Find("Canvas/SafeArea/Intro")->ActiveInHierarchy());
  EXPECT_FALSE(Find("Canvas/SafeArea/GameApp")->ActiveInHierarchy());
  // On the intro it changes nothing and plays nothing.
  const std::size_t sounds = services->audio.CountOneShots("mult");
  driver->GetInput().BackKey();
  t->Frames(2);
  EXPECT_TRUE(Find("Canvas/SafeArea/Intro")->ActiveInHierarchy());
  EXPECT_FALSE(Find("Canvas/SafeArea/GameApp")->ActiveInHierarchy());
  EXPECT_EQ(services->audio.CountOneShots("mult"), sounds);
}

TEST_F(MainSceneTest, TheSwitchesTurnTheirFacesOver) {
  Open(1);
  t->Frames(2);
  const std::string music = "Canvas/SafeArea/Intro/Switches/Music/";
  EXPECT_TRUE(Find(music + "MusicOn")->ActiveInHierarchy());
  Tap(music + "MusicOn");
  EXPECT_FALSE(Find(music + "MusicOn")->ActiveInHierarchy());
  EXPECT_TRUE(Find(music + "MusicOff")->ActiveInHierarchy());
  EXPECT_EQ(t->preferences.GetInt("MusicEnabled"), 0);
  Tap(music + "MusicOff");
  EXPECT_EQ(t->preferences.GetInt("MusicEnabled"), 1);
  const std::string sound = "Canvas/SafeArea/Intro/Switches/Sound/";
  Tap(sound + "SoundOn");
  EXPECT_EQ(t->preferences.GetInt("SFXEnabled"), 0);
  EXPECT_TRUE(Find(sound + "SoundOff")->ActiveInHierarchy());
  Keep("switches-off");
}

TEST_F(MainSceneTest, TheRowTemplatesHaveTheShapeTheirScreensExpect) {
  Open(1);
  t->Frames(2);
  Tap("Canvas/SafeArea/Intro/StartButton");
  ASSERT_TRUE(RunUntil([&] {
    engine::SceneObject* content =
        Find("Canvas/SafeArea/GameApp/Screens/Catalog/List0/Viewport/Content");
    return content && content->ChildCount() >= 1;
  }));
  app::SaveToFav::instance->SaveItemToMyList("123", "https://content.wardlux.com/missing.png");
  engine::SceneObject* favourites =
      Find("Canvas/SafeArea/GameApp/Screens/Favourites/List/Viewport/Content");
  ASSERT_NE(favourites, nullptr);
  ASSERT_EQ(favourites->ChildCount(), 1u);
  EXPECT_EQ(favourites->Child(0)->Child(1)->GetComponent<engine::Text>()->GetText(), "123");
  EXPECT_EQ(t->capture->CountStartingWith(engine::LogLevel::kError, "The row template"), 0u);
}

}  // namespace
}  // namespace wardlux::testing
