// What a catalog row does when it is used, through real taps on the screen:
// the row copies exactly its entry's Name with the click feedback (and a
// second vibration where a vibration controller is configured) and says so
// in a toast; its toggle
// adds the entry to the favourites on every switch-on and does nothing on
// switch-off.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/scene_driver.h"
#include "engine/ui/toggle.h"
#include "tests/app/catalog/catalog_screen_test.h"

namespace wardlux::testing {
namespace {

constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class RowActionsTest : public CatalogScreenTest {
 protected:
  // Two rows; the second one's Name has blanks and a non-ASCII letter, which
  // the copy keeps as they are.
  void OpenTwoRows(bool withVibrationController) {
    entries = WriteFeedWithIcons(kFeedPath, 2);
    entries[1].name = "  98 7654 \xC3\xA9 ";
    WriteFeed(kFeedPath, entries);
    OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)},
                 .withVibrationController = withVibrationController});
    ASSERT_TRUE(PumpUntilRows(0, 2));
    PumpFrames(2);
    audio->ClearEvents();
    haptics.Clear();
  }

  void Tap(const engine::SceneObject& object) {
    engine::SceneDriver driver(*t->runtime, ui->GetInput());
    driver.TapAt(*driver.CentreOf(object));
  }
  void TapRow(std::size_t index) { Tap(*Rows(0).at(index)); }
  void TapToggle(std::size_t index) { Tap(*Rows(0).at(index)->Child(2)); }
  engine::Toggle& ToggleOf(std::size_t index) {
    return *Rows(0).at(index)->Child(2)->GetComponent<engine::Toggle>();
  }

  std::string FavouritesFile() const {
    std::ifstream file(DataDir() / app::SaveToFav::kFileName);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::vector<FeedEntry> entries;
};

class TapTest : public RowActionsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TapTest, ATapCopiesExactlyTheRowsNameWithTheClickFeedback) {
  const bool withController = GetParam();
  OpenTwoRows(withController);

  TapRow(1);
  EXPECT_EQ(clipboard.GetText(), entries[1].name);
  EXPECT_EQ(clipboard.Writes(), 1);
  EXPECT_EQ(audio->CountOneShots("click"), 1u);
  EXPECT_EQ(audio->CountOneShots("mult"), 0u);
  // One vibration from the click; the controller adds a second.
  EXPECT_EQ(haptics.Count(platform::HapticKind::kHeavyImpact), withController ? 2 : 1);
  EXPECT_EQ(haptics.Calls().size(), withController ? 2u : 1u);
  // Without a sound device the sound and a vibration's frame are easily
  // missed; the toast is not.
  EXPECT_EQ(toasts.Messages(), std::vector<std::string>{"ID copied"});

  TapRow(0);
  EXPECT_EQ(clipboard.GetText(), entries[0].name);
  EXPECT_EQ(clipboard.Writes(), 2);
  EXPECT_EQ(audio->CountOneShots("click"), 2u);
  EXPECT_EQ(toasts.Messages(), (std::vector<std::string>{"ID copied", "ID copied"}));
  // A row tap adds no favourite.
  EXPECT_TRUE(favourites->favItems.empty());
}

INSTANTIATE_TEST_SUITE_P(VibrationController, TapTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Configured" : "Absent"; });

TEST_F(RowActionsTest, TogglingOnOffOnAddsTheEntryTwiceAndCopiesNothing) {
  OpenTwoRows(false);
  // Rows start as the template's toggle is, off.
  ASSERT_FALSE(ToggleOf(1).IsOn());

  TapToggle(1);
  ASSERT_TRUE(ToggleOf(1).IsOn());
  ASSERT_EQ(favourites->favItems.size(), 1u);
  TapToggle(1);
  ASSERT_FALSE(ToggleOf(1).IsOn());
  // Switching off changes nothing in the store.
  ASSERT_EQ(favourites->favItems.size(), 1u);
  TapToggle(1);
  ASSERT_TRUE(ToggleOf(1).IsOn());

  ASSERT_EQ(favourites->favItems.size(), 2u);
  for (const auto& favourite : favourites->favItems) {
    EXPECT_EQ(favourite.Name, entries[1].name);
    EXPECT_EQ(favourite.IconUrl, entries[1].iconUrl);
  }
  EXPECT_EQ(Occurrences(FavouritesFile(), entries[1].iconUrl), 2u);
  // The store's own feedback, once per add; the toggle taps copy nothing.
  EXPECT_EQ(audio->CountOneShots("mult"), 2u);
  EXPECT_EQ(audio->CountOneShots("click"), 0u);
  EXPECT_EQ(clipboard.Writes(), 0);
  EXPECT_TRUE(toasts.Messages().empty());
}

TEST_F(RowActionsTest, TheToggleDoesNotShowWhatTheStoreHolds) {
  entries = WriteFeedWithIcons(kFeedPath, 1);
  std::ofstream(DataDir() / app::SaveToFav::kFileName)
      << R"({"savedGames":[{"Name":")" << entries[0].name << R"(","IconUrl":")"
      << entries[0].iconUrl << R"("}]})";
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  ASSERT_TRUE(PumpUntilRows(0, 1));
  ASSERT_EQ(favourites->favItems.size(), 1u);
  EXPECT_FALSE(ToggleOf(0).IsOn());

  // Switching it on adds the entry again, newest first.
  TapToggle(0);
  ASSERT_EQ(favourites->favItems.size(), 2u);
  EXPECT_EQ(favourites->favItems[0].Name, entries[0].name);
}

TEST_F(RowActionsTest, WithoutAFavouritesStoreTheToggleDoesNothing) {
  OpenTwoRows(false);
  t->runtime->Destroy(favourites->Owner());
  Frame();
  ASSERT_FALSE(app::SaveToFav::instance);
  TapToggle(0);
  EXPECT_TRUE(ToggleOf(0).IsOn());
  EXPECT_EQ(audio->CountOneShots("mult"), 0u);
  // The row still copies.
  TapRow(0);
  EXPECT_EQ(clipboard.GetText(), entries[0].name);
}

}  // namespace
}  // namespace wardlux::testing
