// The app's real scenes: the launch scene loads the main scene, the intro
// and the app panel switch, and the catalog fills from the content server:
// a page at a time as its list is scrolled, and with the server down a
// notice whose "Try again" brings the list back.

#include <gtest/gtest.h>

#include <string>

#include "app/catalog/load_items.h"
#include "app/favourites/save_to_fav.h"
#include "app/shell/main.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/scenes/scene_fixture.h"

namespace wardlux::testing {
namespace {

constexpr const char* kCatalog = "Canvas/SafeArea/GameApp/Screens/Catalog";
constexpr const char* kBothFailed = "Failed to load items from both .com and .net";

class MainSceneTest : public SceneFixture {
 protected:
  // Into the app panel, with the catalog's loader.
  app::LoadItems& StartApp() {
    Open(1);
    t->Frames(2);
    Tap("Canvas/SafeArea/Intro/StartButton");
    return *Find(kCatalog)->GetComponent<app::LoadItems>();
  }
  std::string ListPath(int category) const {
    return std::string(kCatalog) + "/List" + std::to_string(category);
  }
  std::size_t RowCount(int category) {
    return Find(ListPath(category) + "/Viewport/Content")->ChildCount();
  }
  // Frames a millisecond apart, time for downloads to go on if any were
  // asked for.
  void Idle(int frames) {
    RunUntil([] { return false; }, frames);
  }
  void SetRules(const std::vector<tools::FaultRule>& rules) {
    engine::Status status = Server().SetRules(rules);
    ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
  }
  static tools::FaultRule FeedsRefused() {
    tools::FaultRule rule;
    rule.path = "/apps/Wardlux/feeds/*";
    rule.action = tools::FaultAction::kClose;
    return rule;
  }
};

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

// The interface pictures are drawn once: the main scene shows the very
// pictures the launch scene drew.
TEST_F(MainSceneTest, TheMainSceneShowsThePicturesTheLaunchSceneDrew) {
  Open(0);
  auto* launchBackground = Find("Canvas/Background")->GetComponent<engine::Image>();
  ASSERT_NE(launchBackground, nullptr);
  const engine::SpritePtr drawn = launchBackground->GetSprite();
  ASSERT_TRUE(RunUntil([&] { return t->runtime->ActiveScene()->Name() == "Main"; }));
  auto* mainBackground = Find("Canvas/Background")->GetComponent<engine::Image>();
  ASSERT_NE(mainBackground, nullptr);
  EXPECT_EQ(mainBackground->GetSprite(), drawn);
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

// The list's own new rows change the content's size, never its offset: a
// page that ends must not start the next one by itself.
TEST_F(MainSceneTest, ACategoryGrowsWhenItsListIsScrolledAndNotOnItsOwn) {
  app::LoadItems& items = StartApp();
  ASSERT_TRUE(RunUntil([&] { return RowCount(0) >= 10 && !items.IsLoadingPage(); }));
  Idle(120);
  EXPECT_EQ(RowCount(0), 10u);
  EXPECT_EQ(items.CurrentPage(0), 0);
  EXPECT_FALSE(items.IsLoadingPage());

  engine::Status scrolled = driver->Scroll(ListPath(0), 400);
  ASSERT_TRUE(scrolled.Ok()) << scrolled.ErrorMessage();
  // A fling glides on and may reach the end again, which rightly builds
  // another page; what must not grow the list is a view at rest.
  engine::ScrollRect* view = Find(ListPath(0))->GetComponent<engine::ScrollRect>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(RunUntil([&] {
    return RowCount(0) >= 20 && !items.IsLoadingPage() && view->Velocity() == engine::Vector2{};
  }));
  const std::size_t afterScroll = RowCount(0);
  Idle(120);
  EXPECT_EQ(RowCount(0), afterScroll);
  EXPECT_FALSE(items.IsLoadingPage());
}

TEST_F(MainSceneTest, WithTheServerDownEachListSaysSoAndTryAgainBringsItBack) {
  SetRules({FeedsRefused()});
  app::LoadItems& items = StartApp();
  const std::string notice = ListPath(0) + "/LoadFailed";
  EXPECT_TRUE(Find(std::string(kCatalog) + "/Loading")->ActiveInHierarchy());
  ASSERT_TRUE(RunUntil([&] { return Find(notice)->ActiveInHierarchy(); }));
  EXPECT_EQ(items.RunningTaskCount(), 0);
  EXPECT_EQ(t->capture->Count(engine::LogLevel::kWarning, kBothFailed), 4u);
  EXPECT_FALSE(Find(std::string(kCatalog) + "/Loading")->ActiveSelf());
  EXPECT_EQ(Find(notice + "/Message")->GetComponent<engine::Text>()->GetText(),
            "Couldn't load this list");
  EXPECT_EQ(Find(notice + "/TryAgain/Label")->GetComponent<engine::Text>()->GetText(), "Try again");
  Keep("catalog-offline");

  SetRules({});
  Tap(notice + "/TryAgain");
  EXPECT_FALSE(Find(notice)->ActiveSelf());
  EXPECT_TRUE(Find(std::string(kCatalog) + "/Loading")->ActiveInHierarchy());
  ASSERT_TRUE(RunUntil([&] { return RowCount(0) >= 10 && items.RunningTaskCount() == 0; }));
  EXPECT_FALSE(Find(notice)->ActiveSelf());
  EXPECT_FALSE(Find(std::string(kCatalog) + "/Loading")->ActiveSelf());
  // Only the list whose button was tapped was asked for again.
  EXPECT_TRUE(Find(ListPath(1) + "/LoadFailed")->ActiveSelf());
  EXPECT_EQ(RowCount(1), 0u);
}

TEST_F(MainSceneTest, TheLoadingAnimationShowsOnTheCatalogTabsOnly) {
  tools::FaultRule slow;
  slow.path = "/apps/Wardlux/feeds/*";
  slow.delayMs = 3000;
  SetRules({slow});
  StartApp();
  const std::string loading = std::string(kCatalog) + "/Loading";
  ASSERT_TRUE(Find(loading)->ActiveInHierarchy());
  Tap("Canvas/SafeArea/GameApp/Tabs/TabFavourites");
  EXPECT_TRUE(Find("Canvas/SafeArea/GameApp/Screens/Favourites")->ActiveInHierarchy());
  EXPECT_FALSE(Find(loading)->ActiveInHierarchy());
  Keep("favourites-while-loading");
  Tap("Canvas/SafeArea/GameApp/Tabs/Tab1");
  EXPECT_TRUE(Find(loading)->ActiveInHierarchy());
  EXPECT_TRUE(Find(ListPath(1))->ActiveInHierarchy());
  EXPECT_FALSE(Find("Canvas/SafeArea/GameApp/Screens/Favourites")->ActiveInHierarchy());
}

}  // namespace
}  // namespace wardlux::testing
