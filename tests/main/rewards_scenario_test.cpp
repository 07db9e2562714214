// The reward gallery through the real program, headless, against the
// loopback content server's sample content: a first run answers the
// consent form, opens the gallery, has one download fail at the server,
// then watches three rewarded ads on the tile that needs three (each to
// the end of its countdown, closed, the next one loaded), downloads that
// picture and sees the "saved" popup. The picture is then in the data
// directory and in "My Outfits" under --pictures-dir, the toasts came in
// the order of what happened, and analytics.jsonl holds a download event
// for each tap. A second run finds the tile unlocked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/json/json.h"
#include "engine/media/picture_decoder.h"
#include "tests/main/program_fixture.h"
#include "tests/support/file_tree.h"
#include "tests/support/loopback_content_server.h"

namespace wardlux::testing {
namespace {

const std::string kApp = "Canvas/SafeArea/GameApp";
const std::string kTiles = kApp + "/Screens/Rewards/Grid/Viewport/Content";
// The sample catalog's first picture is free; its fourth needs three views.
const std::string kFree = kTiles + "/RewardTile";
const std::string kThree = kTiles + "/RewardTile[3]";
const std::string kPopup = kApp + "/ImageSavedPopUp";
constexpr const char* kSaved = "Image has been saved to gallery \xF0\x9F\x93\xB8";

// A line of analytics.jsonl; its parameters are refused unless they are
// the one the event carries.
struct DownloadParameters {
  std::string image_id;
  WARDLUX_JSON(DownloadParameters, image_id)
};
struct EventLine {
  std::string name;
  DownloadParameters parameters;
  std::string time;
  WARDLUX_JSON(EventLine, name, parameters, time)
};

class RewardsScenarioTest : public ProgramFixture {
 protected:
  void SetUp() override { StartContentServer(); }

  int RunScript(const std::string& name, const std::string& steps) {
    std::vector<std::string> arguments = Common();
    arguments.insert(arguments.end(), {"--headless", "--pictures-dir", (dir / "pictures").string(),
                                       "--script", Script(name, steps)});
    return Run(arguments);
  }
  // From the intro onto the gallery's tab, until `path` shows.
  static std::string IntoTheGallery(const std::string& path) {
    return "tap Canvas/SafeArea/Intro/StartButton\n"
           "tap " +
           kApp + "/Tabs/TabRewards\nuntil " + path + " timeout 20\n";
  }
  static std::string Watch(int index) {
    const std::string n = std::to_string(index);
    return "# the rewarded ad loads after the one before it closed\n"
           "wait 3\n"
           "tap " +
           kThree +
           "/WatchAd\n"
           "until AdOverlay/Countdown timeout 10\n"
           "wait-ad\n"
           "close-ad\n"
           "until AdOverlay gone\n"
           "frames 2\n"
           "dump watched" +
           n + ".json\n";
  }
  const engine::DumpObject& Object(const engine::DumpRecord& dump, const std::string& path) {
    const engine::DumpObject* object = FindDumped(dump, path);
    static const engine::DumpObject none;
    EXPECT_NE(object, nullptr) << path;
    return object ? *object : none;
  }
  void Keep(const std::string& name) {
    if (const char* keep = std::getenv("WARDLUX_SCREENSHOT_DIR")) {
      std::filesystem::copy_file(dir / "out" / name,
                                 std::filesystem::path(keep) / ("rewards_" + name),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
};

TEST_F(RewardsScenarioTest, ThreeAdsUnlockAPictureThatIsSavedAndStaysUnlockedAfterARestart) {
  // The free picture's download fails at the server, so that its toast
  // comes before the saved one.
  tools::FaultRule missing;
  missing.path = "/apps/Wardlux/gfx/sunset_stripes_full.png";
  missing.action = tools::FaultAction::kStatus;
  missing.status = 404;
  ASSERT_TRUE(server->Server().SetRules({missing}).Ok());

  std::string first =
      "until-scene Main timeout 20\n"
      "until ConsentForm/Consent timeout 20\n"
      "tap ConsentForm/Consent\n"
      "until ConsentForm gone\n" +
      IntoTheGallery(kThree + "/WatchAd") +
      "wait 1\n"
      "screenshot gallery.png\n"
      "dump gallery.json\n"
      "tap " +
      kFree + "/Download\n";
  for (int i = 1; i <= 3; ++i)
    first += Watch(i);
  first += "until " + kThree +
           "/Download timeout 5\n"
           "screenshot unlocked.png\n"
           "tap " +
           kThree +
           "/Download\n"
           "until " +
           kPopup +
           " timeout 10\n"
           "screenshot saved.png\n"
           "until " +
           kPopup +
           " gone timeout 5\n"
           "wait 3\n"
           "dump saved.json\n"
           "quit\n";
  ASSERT_EQ(RunScript("first.script", first), 0) << Stderr();

  const engine::DumpRecord gallery = ReadDump("gallery.json");
  EXPECT_EQ(Object(gallery, kThree + "/Remaining").text, "3");
  EXPECT_FALSE(Object(gallery, kThree + "/Download").activeInHierarchy);
  EXPECT_TRUE(Object(gallery, kFree + "/Download").activeInHierarchy);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const engine::DumpRecord watched = ReadDump("watched" + std::to_string(i) + ".json");
    const engine::DumpObject& remaining = Object(watched, kThree + "/Remaining");
    EXPECT_EQ(remaining.text, std::to_string(3 - i));
    EXPECT_EQ(remaining.activeInHierarchy, i < 3);
    EXPECT_EQ(Object(watched, kThree + "/Download").activeInHierarchy, i == 3);
  }

  // The picture, in the data directory and in the album, the same bytes.
  const std::filesystem::path local = dir / "data" / "neon_grid.png";
  const std::filesystem::path album = dir / "pictures" / "My Outfits" / "neon_grid.png";
  auto bytes = engine::ReadBinaryFile(local);
  ASSERT_TRUE(bytes.Ok()) << bytes.ErrorMessage();
  auto picture = engine::DecodePicture(*bytes);
  ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
  EXPECT_EQ((*picture)->Width(), 585);
  EXPECT_EQ((*picture)->Height(), 559);
  EXPECT_EQ(ReadFileBytes(album), ReadFileBytes(local));
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "sunset_stripes.png"));
  EXPECT_EQ(FileTree(dir / "pictures").size(), 1u);

  // The toasts, in the order of what happened, each shown in turn.
  const engine::DumpRecord saved = ReadDump("saved.json");
  ASSERT_EQ(saved.toasts.size(), 2u);
  EXPECT_EQ(saved.toasts[0].text, "Failed to download image");
  EXPECT_EQ(saved.toasts[1].text, kSaved);
  ASSERT_TRUE(saved.toasts[0].hiddenAt && saved.toasts[1].shownAt);
  EXPECT_LE(*saved.toasts[0].hiddenAt, *saved.toasts[1].shownAt);
  EXPECT_EQ(saved.analytics.size(), 2u);
  bool stored = false;
  for (const engine::DumpPreference& preference : saved.preferences) {
    if (preference.key == "RewardAdWatched_neon_grid") {
      stored = true;
      EXPECT_EQ(preference.intValue, 0);
    }
  }
  EXPECT_TRUE(stored);

  // One event per download tap, the failed one included.
  auto events = engine::ReadTextFile(dir / "data" / "analytics.jsonl");
  ASSERT_TRUE(events.Ok()) << events.ErrorMessage();
  std::vector<EventLine> lines;
  std::size_t start = 0;
  while (start < events->size()) {
    const std::size_t end = events->find('\n', start);
    ASSERT_NE(end, std::string::npos);
    auto line = engine::FromJson<EventLine>(std::string_view(*events).substr(start, end - start),
                                            engine::JsonUnknownMembers::kRefused);
    ASSERT_TRUE(line.Ok()) << line.ErrorMessage();
    lines.push_back(*line);
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].name, "downloadGFX");
  EXPECT_EQ(lines[0].parameters.image_id, "sunset_stripes");
  EXPECT_EQ(lines[1].name, "downloadGFX");
  EXPECT_EQ(lines[1].parameters.image_id, "neon_grid");

  for (const char* name : {"gallery.png", "unlocked.png", "saved.png"})
    Keep(name);

  // The next run: the consent form was answered, and the tile is unlocked.
  ASSERT_EQ(RunScript("second.script", "until-scene Main timeout 20\n" +
                                           IntoTheGallery(kThree + "/Download") +
                                           "frames 2\n"
                                           "dump restarted.json\n"
                                           "quit\n"),
            0)
      << Stderr();
  const engine::DumpRecord restarted = ReadDump("restarted.json");
  EXPECT_TRUE(Object(restarted, kThree + "/Download").activeInHierarchy);
  EXPECT_FALSE(Object(restarted, kThree + "/WatchAd").activeInHierarchy);
  EXPECT_FALSE(Object(restarted, kThree + "/Remaining").activeInHierarchy);
  EXPECT_FALSE(Object(restarted, kTiles + "/RewardTile[2]/Download").activeInHierarchy)
      << "the others still need their views";
}

}  // namespace
}  // namespace wardlux::testing
