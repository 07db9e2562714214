// The classic lists as the app's scenes build them, against the sample
// content on the loopback server: opened from the intro, each earlier list
// filled from its own categories, the picture grid with its preview from
// the pool, the scene's own task runner giving way to the main scene's,
// and the home button and the back key leading to the intro again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/catalog/game.h"
#include "app/catalog/json_array_helper.h"
#include "app/shell/coroutine_manager.h"
#include "engine/core/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/scenes/scene_fixture.h"

namespace wardlux::testing {
namespace {

// Drives the real scenes by tapping hierarchy paths and then reads the resulting objects back. The
// helpers turn what is on screen into plain values, such as row texts, a cell count or the active
// scene's name, and the tests compare these with the feed files the loopback server serves. Lists
// fill over a number of frames, so tests poll with RunUntil before they check exact contents. Each
// test has to open the intro first, since the paths under this root resolve only once the lists'
// scene is active.
const std::string kLists = "Canvas/SafeArea/ClassicLists";
const std::string kScreens = kLists + "/Screens";

class ClassicListsSceneTest : public SceneFixture {
 protected:
  // The scene change is polled for, not expected in the frame of the tap. A failed ASSERT here
  // returns from this helper only, so the calling test still runs on.
  void OpenFromTheIntro() {
    Open(1);
    t->Frames(2);
    Tap("Canvas/SafeArea/Intro/ClassicListsButton");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "ClassicLists"; }));
  }
  std::string ActiveScene() const { return t->runtime->ActiveScene()->Name(); }
  engine::SceneObject* Content(const std::string& screen, int list) {
    return Find(kScreens + "/" + screen + "/List" + std::to_string(list) + "/Viewport/Content");
  }
  // Gives an empty vector while the list's content can't be found, which lets RunUntil poll it
  // from the first frame. The ID is read from each row's second child, so reordering a row's
  // children breaks this.
  std::vector<std::string> RowNames(const std::string& screen, int list) {
    std::vector<std::string> names;
    engine::SceneObject* content = Content(screen, list);
    for (std::size_t i = 0; content && i < content->ChildCount(); ++i)
      names.push_back(content->Child(i)->Child(1)->GetComponent<engine::Text>()->GetText());
    return names;
  }
  // The first `count` IDs of a feed of the sample content.
  std::vector<std::string> FeedNames(const std::string& feed, std::size_t count) {
    // Expected IDs come from the server's own content directory, so editing the sample feeds needs
    // no change in the tests.
    auto text = engine::ReadTextFile(Server().ContentDir() / "apps/Wardlux/feeds" / feed);
    EXPECT_TRUE(text.Ok());
    auto entries = app::JsonArrayHelper::FromJsonArray<app::Game>(text.Ok() ? *text : "");
    std::vector<std::string> names;
    // Stops at the feed's end if that comes before `count`, and a failed parse gives no names at
    // all.
    for (std::size_t i = 0; entries.Ok() && i < count && i < entries->size(); ++i)
      names.push_back((*entries)[i].Name);
    return names;
  }
  // Counts zero while the grid is missing, so it can be polled like RowNames.
  std::size_t Cells() {
    engine::SceneObject* content = Find(kScreens + "/Pictures/Grid/Viewport/Content");
    return content ? content->ChildCount() : 0;
  }
  void Back() {
    driver->GetInput().BackKey();
    t->Frames(2);
  }
};

TEST_F(ClassicListsSceneTest, TheIntroOpensThemAndEachListFillsFromItsOwnCategories) {
  OpenFromTheIntro();
  ASSERT_TRUE(RunUntil([&] { return RowNames("OldItems", 0).size() >= 15; }));
  Keep("classic-lists");
  // The wait above ends as soon as 15 rows exist. These extra frames give a surplus row time to
  // appear, and a 16th would fail the equality below, because FeedNames stops at 15.
  t->Frames(30);
  EXPECT_EQ(RowNames("OldItems", 0), FeedNames("shirts.json", 15));
  EXPECT_TRUE(Find(kScreens + "/OldItems/List0")->ActiveInHierarchy());
  EXPECT_FALSE(Find(kScreens + "/SavedItems")->ActiveInHierarchy());

  Tap(kLists + "/Tabs/SavedTab1");
  EXPECT_TRUE(Find(kScreens + "/SavedItems/List1")->ActiveInHierarchy());
  EXPECT_FALSE(Find(kScreens + "/OldItems")->ActiveInHierarchy());
  ASSERT_TRUE(RunUntil([&] { return RowNames("SavedItems", 1).size() >= 15; }));
  EXPECT_EQ(RowNames("SavedItems", 1), FeedNames("faces.json", 15));

  // A tap copies the ID with the screen's own click.
  Tap(kScreens + "/SavedItems/List1/Viewport/Content/ClassicRow[2]");
  // Indexes count from zero: row [2] is the third, matched with the last of the feed's first three
  // IDs.
  EXPECT_EQ(services->clipboard.GetText(), FeedNames("faces.json", 3)[2]);
  // The intro button and the tab were tapped earlier in this test, so a count of one also shows
  // that neither of them plays this click.
  EXPECT_EQ(services->audio.CountPlays("click"), 1u);
  EXPECT_TRUE(services->haptics.Calls().empty());
}

TEST_F(ClassicListsSceneTest, TheHomeButtonAndTheBackKeyLeadToTheIntro) {
  OpenFromTheIntro();
  Back();
  // No polling here: the two frames Back runs must be enough for the main scene to be active
  // again.
  ASSERT_EQ(ActiveScene(), "Main");
  EXPECT_TRUE(Find("Canvas/SafeArea/Intro")->ActiveInHierarchy());
  EXPECT_FALSE(Find("Canvas/SafeArea/GameApp")->ActiveInHierarchy());

  // Taps directly instead of calling OpenFromTheIntro, which would open the scene afresh. This way
  // the intro that was returned to is shown to work as well.
  Tap("Canvas/SafeArea/Intro/ClassicListsButton");
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "ClassicLists"; }));
  Tap(kLists + "/TopBar/HomeButton");
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Main"; }));
  EXPECT_TRUE(Find("Canvas/SafeArea/Intro")->ActiveInHierarchy());
}

TEST_F(ClassicListsSceneTest, TheMainScenesTaskRunnerIsKeptAndTheListsOwnGoes) {
  Open(1);
  t->Frames(2);
  // The address is kept so that the check after the scene change can tell the same runner from an
  // equal new one.
  app::CoroutineManager* kept = app::CoroutineManager::Shared();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Owner().GetScene(), &t->runtime->PersistentScene());
  Tap("Canvas/SafeArea/Intro/ClassicListsButton");
  ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "ClassicLists"; }));
  t->Frames(2);
  EXPECT_EQ(app::CoroutineManager::Shared(), kept);
  for (const auto& root : t->runtime->ActiveScene()->Roots())
    EXPECT_NE(root->Name(), "TaskRunner");
  // Together with the loop above, this rules out a second runner that was moved to the persistent
  // scene instead of being removed.
  EXPECT_EQ(t->runtime->PersistentScene().Roots().size(), 1u);
}

TEST_F(ClassicListsSceneTest, ThePictureGridShowsAPageAndATapOpensThePooledPreview) {
  OpenFromTheIntro();
  Tap(kLists + "/Tabs/TabPictures");
  ASSERT_TRUE(RunUntil([&] { return Cells() >= 20; }));
  t->Frames(2);
  EXPECT_EQ(Cells(), 20u);
  Keep("classic-pictures");

  const std::string cell = kScreens + "/Pictures/Grid/Viewport/Content/PictureCell";
  Tap(cell + "[4]");
  engine::SceneObject* preview = Find("PicturePreview");
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->ActiveInHierarchy());
  // Compares sprite pointers, so the preview has to share the cell's sprite; a copy with equal
  // pixels would fail.
  EXPECT_EQ(preview->Child(0)->GetComponent<engine::Image>()->GetSprite(),
            Find(cell + "[4]")->GetComponent<engine::Image>()->GetSprite());
  Keep("classic-preview");

  // Back closes the preview, not the screen.
  Back();
  EXPECT_EQ(ActiveScene(), "ClassicLists");
  EXPECT_FALSE(preview->ActiveInHierarchy());

  // The next tap brings the same preview back, with the other picture.
  Tap(cell + "[7]");
  // The pointer from the first tap must still match, which proves reuse rather than a new object
  // under the same name.
  EXPECT_EQ(Find("PicturePreview"), preview);
  EXPECT_TRUE(preview->ActiveInHierarchy());
  EXPECT_EQ(preview->Child(0)->GetComponent<engine::Image>()->GetSprite(),
            Find(cell + "[7]")->GetComponent<engine::Image>()->GetSprite());
  Tap("PicturePreview/Close");
  EXPECT_FALSE(preview->ActiveInHierarchy());
  // Index [1] would be a second object of that name, so null means two openings made just one
  // preview.
  EXPECT_EQ(Find("PicturePreview[1]"), nullptr);
}

}  // namespace
}  // namespace wardlux::testing
