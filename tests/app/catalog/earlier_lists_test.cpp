// The two earlier list screens, each the same component against the real
// content server: pages of 15 rows, a feed fetched once from its URL alone
// and waited for without limit, anything but a connection error parsed
// (a 404 with an array body fills the category), the 0.01 margin of the
// near-end test, and a tap that copies the ID with the screen's own click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/catalog/display_saved_items.h"
#include "app/catalog/load_items_old.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/app/catalog/catalog_screen_test.h"
#include "tests/support/wired_audio_manager.h"

namespace wardlux::testing {
namespace {

constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";

template <typename Screen>
class EarlierListsTest : public CatalogScreenTest {
 protected:
  // The screen as the classic lists scene wires it, under a screen-pixel
  // canvas; beside it the audio manager of the main scene, which the
  // screen must not use.
  void OpenScreen(const std::vector<std::string>& urls) {
    t->OpenSceneBuiltBy([&](engine::Scene& scene) {
      BuildLists(scene, urls.size());
      BuildRowTemplate(scene, "ClassicRow", /*withToggle=*/false);
      audioManager = &AddWiredAudioManager(scene);
      engine::SceneObject& screen = scene.CreateRoot("Screen");
      click = &screen.CreateChild("Click").AddComponent<engine::AudioSource>();
      click->SetClip(TestClip("classic-click"));
      list = &screen.AddComponent<Screen>();
      WireListScreen(*list, urls);
      list->Click = click;
    });
  }
  void OpenScreen(const std::string& url) { OpenScreen(std::vector<std::string>{url}); }
  bool PumpUntilListRows(std::size_t rows) {
    return PumpUntil([&] { return Rows(0).size() >= rows && !list->IsLoadingPage(); });
  }
  bool PumpUntilIdle() {
    return PumpUntil([&] { return list->RunningTaskCount() == 0; });
  }
  std::size_t FeedRequests() { return RequestsFor(kFeedPath).size(); }
  static tools::FaultRule StatusRule(int status, std::string body, std::string contentType) {
    tools::FaultRule rule;
    rule.path = kFeedPath;
    rule.action = tools::FaultAction::kStatus;
    rule.status = status;
    rule.body = std::move(body);
    rule.contentType = std::move(contentType);
    return rule;
  }

  Screen* list = nullptr;
  engine::AudioSource* click = nullptr;
};

struct ScreenNames {
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, app::LoadItemsOld> ? "LoadItemsOld" : "DisplaySavedItems";
  }
};

using Screens = ::testing::Types<app::LoadItemsOld, app::DisplaySavedItems>;
TYPED_TEST_SUITE(EarlierListsTest, Screens, ScreenNames);

TYPED_TEST(EarlierListsTest, PagesAreOfFifteenRowsWithATenfoldFinerMargin) {
  EXPECT_EQ(TypeParam().subsetSize, 15);
  std::vector<FeedEntry> entries = this->WriteFeedWithIcons(kFeedPath, 40);
  this->OpenScreen(this->PrimaryUrl(kFeedPath));
  EXPECT_FLOAT_EQ(this->list->ScrollThreshold(), 0.01f);
  ASSERT_TRUE(this->PumpUntilListRows(15));
  this->PumpFrames(20);
  EXPECT_EQ(this->RowNames(0), NamesOf(entries, 0, 15));
  EXPECT_FALSE(this->loadingAnimation->ActiveSelf());

  this->PlaceMainCamera(100000);
  this->list->OnScroll(0);
  EXPECT_EQ(this->list->CurrentPage(0), 1);
  ASSERT_TRUE(this->PumpUntilListRows(30));
  this->PumpFrames(20);
  EXPECT_EQ(this->RowNames(0), NamesOf(entries, 0, 30));
  EXPECT_EQ(this->IconRequests().size(), 30u);
}

TYPED_TEST(EarlierListsTest, TheNearEndMarginIsAHundredthOfAUnit) {
  this->WriteFile(kFeedPath, "[]");
  this->OpenScreen(this->PrimaryUrl(kFeedPath));
  ASSERT_TRUE(this->PumpUntilIdle());
  // The 1000-high panel's bottom is at 500 on the 2000-high screen, and
  // the lower screen edge is 5 below the camera.
  struct Case {
    float cameraY;
    bool taken;
  };
  for (const Case& c :
       {Case{505, true}, Case{504.995f, true}, Case{504.98f, false}, Case{504.92f, false}}) {
    this->PlaceMainCamera(c.cameraY);
    const std::int32_t before = this->list->CurrentPage(0);
    this->list->OnScroll(0);
    EXPECT_EQ(this->list->CurrentPage(0) == before + 1, c.taken) << "camera at " << c.cameraY;
  }
}

TYPED_TEST(EarlierListsTest, A404WithAnArrayBodyFillsTheCategoryFromThatOneRequest) {
  std::vector<FeedEntry> entries = this->WriteFeedWithIcons("/unused.json", 3);
  this->SetRules({this->StatusRule(404, CatalogScreenTest::FeedText(entries), "application/json")});
  this->OpenScreen(this->PrimaryUrl(kFeedPath));
  ASSERT_TRUE(this->PumpUntilListRows(3));
  EXPECT_EQ(this->RowNames(0), NamesOf(entries, 0, 3));
  EXPECT_EQ(this->FeedRequests(), 1u);
  EXPECT_EQ(this->RequestsFor(kFeedPath)[0].host, tools::ServedHost::kPrimary);
  EXPECT_FALSE(this->loadFailedNotices[0]->ActiveSelf());
  EXPECT_EQ(this->Warnings(), 0u);
}

TYPED_TEST(EarlierListsTest, AnErrorPageThatIsNoArrayIsParsedAndAddsNothing) {
  this->SetRules({this->StatusRule(500, "<html>Server error</html>", "text/html")});
  this->OpenScreen(this->PrimaryUrl(kFeedPath));
  ASSERT_TRUE(this->PumpUntilIdle());
  EXPECT_TRUE(this->Rows(0).empty());
  EXPECT_EQ(this->FeedRequests(), 1u);
  EXPECT_FALSE(this->loadingAnimation->ActiveSelf());
  EXPECT_TRUE(this->loadFailedNotices[0]->ActiveSelf());
}

TYPED_TEST(EarlierListsTest, AConnectionErrorLeavesTheCategoryEmptyWithoutAWord) {
  std::vector<FeedEntry> other = this->WriteFeedWithIcons("/feeds/other.json", 2);
  tools::FaultRule refused;
  refused.path = kFeedPath;
  refused.action = tools::FaultAction::kClose;
  this->SetRules({refused});
  this->OpenScreen({this->PrimaryUrl(kFeedPath), this->PrimaryUrl("/feeds/other.json")});
  ASSERT_TRUE(this->PumpUntilIdle());
  EXPECT_TRUE(this->Rows(0).empty());
  EXPECT_EQ(this->Rows(1).size(), 2u);
  // One attempt, from the one host, and nothing in the log.
  EXPECT_EQ(this->FeedRequests(), 1u);
  EXPECT_EQ(this->Warnings(), 0u);
  EXPECT_EQ(this->t->capture->CountAt(engine::LogLevel::kError), 0u);
  EXPECT_TRUE(this->loadFailedNotices[0]->ActiveSelf());
  EXPECT_FALSE(this->loadFailedNotices[1]->ActiveSelf());
}

TYPED_TEST(EarlierListsTest, ASlowServerIsWaitedForWithoutLimit) {
  std::vector<FeedEntry> entries = this->WriteFeedWithIcons(kFeedPath, 2);
  tools::FaultRule slow;
  slow.path = kFeedPath;
  slow.delayMs = 1200;
  this->SetRules({slow});
  // Half a second a frame: the frame clock passes well beyond the catalog's
  // 3 s while the server holds the answer.
  this->t->clock.SetStep(0.5);
  this->OpenScreen(this->PrimaryUrl(kFeedPath));
  ASSERT_TRUE(this->PumpUntilListRows(2));
  EXPECT_GT(this->t->clock.Now(), 10.0);
  EXPECT_EQ(this->FeedRequests(), 1u);
}

TYPED_TEST(EarlierListsTest, ATapCopiesTheIdWithTheScreensOwnClickAlone) {
  std::vector<FeedEntry> entries = this->WriteFeedWithIcons(kFeedPath, 3);
  this->OpenScreen(this->PrimaryUrl(kFeedPath));
  ASSERT_TRUE(this->PumpUntilListRows(3));
  this->audio->ClearEvents();
  this->Rows(0)[1]->template GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_EQ(this->clipboard.GetText(), entries[1].name);
  EXPECT_EQ(this->audio->CountPlays("classic-click"), 1u);
  EXPECT_EQ(this->audio->CountOneShots("click"), 0u);
  EXPECT_EQ(this->haptics.Count(platform::HapticKind::kHeavyImpact), 0);
  EXPECT_EQ(this->haptics.Count(platform::HapticKind::kMediumImpact), 0);
  // A second tap starts the click again from its beginning.
  this->Rows(0)[2]->template GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_EQ(this->clipboard.GetText(), entries[2].name);
  EXPECT_EQ(this->audio->CountPlays("classic-click"), 2u);
}

TYPED_TEST(EarlierListsTest, AnIconThatFailsGivesTheDefaultIconAndTheRowsGoOn) {
  std::vector<FeedEntry> entries = this->WriteFeedWithIcons(kFeedPath, 3);
  std::filesystem::remove(this->ContentDir() / "icons" / "1.png");
  this->OpenScreen(this->PrimaryUrl(kFeedPath));
  ASSERT_TRUE(this->PumpUntilListRows(3));
  EXPECT_EQ(this->RowIcon(*this->Rows(0)[1]), this->defaultIcon);
  EXPECT_NE(this->RowIcon(*this->Rows(0)[2]), this->defaultIcon);
  EXPECT_EQ(this->RowNames(0), NamesOf(entries, 0, 3));
}

}  // namespace
}  // namespace wardlux::testing
