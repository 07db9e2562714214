// A reward tile on the gallery screen against the loopback content server:
// what it shows for the views still needed, and its download: the full
// picture fetched, written as <id>.png to the data directory and saved
// into the album "My Outfits" of a temporary pictures folder, with the
// outcome in a toast through the Java bridge, the "saved" popup for 1.7 s
// on the frame clock, and "downloadGFX" on every tap. An id that is no
// plain file name, a download that fails, a local copy that cannot be
// written and a save the gallery refuses each end cleanly, writing nothing
// where it should not.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/media/picture_decoder.h"
#include "engine/ui/text.h"
#include "tests/app/rewards/reward_gallery_test.h"
#include "tests/app/rewards/reward_tile_template.h"
#include "tests/support/file_tree.h"

namespace wardlux::testing {
namespace {

using app::ImageReward;
using tools::FaultAction;
using tools::HostMatch;

// The tests write pictures and a catalog with chosen ids and view counts, open the gallery, press
// a tile's button and pump frames until the outcome shows. The outcome is then read from several
// places: toasts, analytics events, the server's request log, the error log and the files written.
// Preview and full picture are served in different sizes, so a size tells which one landed on
// disk. Fault rules, stored counts, the permission and the choice of gallery are set before the
// scene opens, while making a gallery refuse saves has to wait until after.
const std::string kSaved(ImageReward::kSaved);
const std::string kDownloadFailed(ImageReward::kDownloadFailed);
const std::string kSaveFailed(ImageReward::kSaveFailed);
const std::string kAllowGallery(ImageReward::kAllowGallery);

// The size of the PNG at `path`, or 0 x 0 when it is none.
std::pair<int, int> PictureSize(const std::filesystem::path& path) {
  // A missing file and bytes that do not decode give the same 0 x 0, so one comparison with a real
  // size proves both that the file exists and that it is a picture.
  auto bytes = engine::ReadBinaryFile(path);
  if (!bytes)
    return {0, 0};
  auto picture = engine::DecodePicture(*bytes);
  return picture ? std::pair{(*picture)->Width(), (*picture)->Height()} : std::pair{0, 0};
}

class TileTest : public RewardGalleryTest {
 protected:
  // A gallery of `count` pictures needing `requiredViews` views, open and
  // with its first batch made.
  void OpenWith(int count, std::int32_t requiredViews) {
    WriteCatalog(count, requiredViews);
    OpenGallery();
    // With count 25 this waits for 10 tiles, with count 2 for 2. A failed ASSERT leaves this
    // helper but not the calling test.
    ASSERT_TRUE(PumpUntilTiles(static_cast<std::size_t>(std::min(count, 10))));
  }
  // A tile made from the template outside any catalog.
  ImageReward& LooseTile(const std::string& previewUrl, const std::string& id,
                         std::int32_t requiredViews) {
    // The template and the content parent are set by OpenGallery, so a test has to open the
    // gallery before it asks for a loose tile.
    engine::SceneObject& copy = t->runtime->Instantiate(*tileTemplate, &content->Owner());
    ImageReward& tile = *copy.GetComponent<ImageReward>();
    tile.Initialize(previewUrl, id, requiredViews);
    return tile;
  }
  // A catalog of one unlocked picture with the id `id`, its download tapped
  // and its toast shown.
  void DownloadPictureWithId(const std::string& id) {
    // The served file names stay pic0 whatever the id is, so the id alone decides how the download
    // goes. The full picture is 40 wide and the preview 4, which tells them apart once saved.
    WritePicture("/gfx/pic0.png", 4, 4);
    WritePicture("/gfx/pic0_full.png", 40, 4);
    WriteCatalogText({{id, PrimaryUrl("/gfx/pic0.png"), 0}});
    OpenGallery();
    ASSERT_TRUE(PumpUntilTiles(1));
    // Confirms that the id came through the catalog's JSON unchanged, backslashes and line breaks
    // included; otherwise a later refusal could be about some other id.
    ASSERT_EQ(Tiles()[0]->ImageId(), id);
    Press(Tiles()[0]->buttonDownload.Get());
    // Any toast ends the wait, a refusal as well as a success, so callers still have to check its
    // text.
    ASSERT_TRUE(PumpUntilToasts(1));
  }
  // Returns the image ids in the order the events were recorded. An event with another name or
  // with extra parameters fails the test here, so callers need to compare nothing but ids.
  std::vector<std::string> DownloadEvents() const {
    std::vector<std::string> ids;
    for (const platform::AnalyticsEvent& event : analytics->Events()) {
      EXPECT_EQ(event.name, "downloadGFX");
      EXPECT_EQ(event.parameters.size(), 1u);
      for (const auto& [name, value] : event.parameters) {
        EXPECT_EQ(name, "image_id");
        ids.push_back(value);
      }
    }
    return ids;
  }
};

struct ViewsCase {
  const char* name;
  // As the catalog writes it, or none for a missing member.
  const char* requiredViews;
  // Unlocked means that the download button shows while the watch button and the count are hidden.
  bool unlocked;
  const char* countText;
};

class ViewsTest : public RewardGalleryTest, public ::testing::WithParamInterface<ViewsCase> {};

TEST_P(ViewsTest, TheTileShowsWhatIsStillNeededAndStoresNothingYet) {
  const ViewsCase& c = GetParam();
  WritePicture("/gfx/pic0.png", 4, 4);
  // The entry is put together by hand because CatalogText writes a requiredViews number for each
  // entry, and one case needs the member left out.
  std::string entry = R"({"id": "pic0", "previewUrl": ")" + PrimaryUrl("/gfx/pic0.png") + "\"";
  if (c.requiredViews)
    entry += std::string(", \"requiredViews\": ") + c.requiredViews;
  WriteFile(kCatalogPath, "[" + entry + "}]");
  OpenGallery();
  ASSERT_TRUE(PumpUntilTiles(1));
  ImageReward& tile = *Tiles()[0];
  // The label is set even when it is hidden: a catalog value of -2 leaves "-2" in it although the
  // tile is unlocked.
  EXPECT_EQ(tile.textRemaining->GetText(), c.countText);
  EXPECT_EQ(Shown(tile.buttonWatchAd.Get()), !c.unlocked);
  EXPECT_EQ(Shown(tile.textRemaining.Get()), !c.unlocked);
  EXPECT_EQ(Shown(tile.buttonDownload.Get()), c.unlocked);
  EXPECT_EQ(tile.GetProgressKey(), "RewardAdWatched_pic0");
  // Showing a tile must not store its count. A stored count beats the catalog's, so writing it
  // here would freeze the number the catalog had on the first visit.
  EXPECT_FALSE(t->preferences.HasKey("RewardAdWatched_pic0"));
}

INSTANTIATE_TEST_SUITE_P(Counts, ViewsTest,
                         ::testing::Values(ViewsCase{"Three", "3", false, "3"},
                                           ViewsCase{"One", "1", false, "1"},
                                           ViewsCase{"Twelve", "12", false, "12"},
                                           ViewsCase{"Zero", "0", true, "0"},
                                           ViewsCase{"Negative", "-2", true, "-2"},
                                           ViewsCase{"Missing", nullptr, true, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The catalog says 5 for all four pictures. pic0 has nothing stored and keeps 5, pic1 takes its
// stored 1, pic2 takes its stored 0 and is unlocked, and pic3 falls back to 5 because its stored
// value is a string.
TEST_F(TileTest, AStoredCountWinsOverTheCatalogsNumber) {
  t->preferences.SetInt("RewardAdWatched_pic1", 1);
  // A stored 0 has to count as a real value; read as "nothing stored", it would lock an earned
  // picture again.
  t->preferences.SetInt("RewardAdWatched_pic2", 0);
  // A value of another type is no count.
  t->preferences.SetString("RewardAdWatched_pic3", "2");
  OpenWith(4, 5);
  const std::vector<ImageReward*> tiles = Tiles();
  EXPECT_EQ(tiles[0]->RemainingViews(), 5);
  EXPECT_EQ(tiles[1]->RemainingViews(), 1);
  EXPECT_EQ(tiles[2]->RemainingViews(), 0);
  EXPECT_TRUE(Shown(tiles[2]->buttonDownload.Get()));
  EXPECT_EQ(tiles[3]->RemainingViews(), 5);
}

TEST_F(TileTest, AWatchAdTapWithNoAdsPlaysItsSoundAndChangesNothingElse) {
  OpenWith(1, 2);
  ImageReward& tile = *Tiles()[0];
  Press(tile.buttonWatchAd.Get());
  // A few frames give work put off by the tap time to show before the checks that nothing changed.
  PumpFrames(3);
  EXPECT_EQ(audio->CountOneShots("mult"), 1u);
  EXPECT_EQ(tile.RemainingViews(), 2);
  EXPECT_EQ(tile.textRemaining->GetText(), "2");
  EXPECT_FALSE(t->preferences.HasKey(tile.GetProgressKey()));
  EXPECT_TRUE(Toasts().empty());
}

struct FullUrlCase {
  const char* preview;
  const char* full;
};

// The replacement is a plain, case-sensitive text match over the whole URL, so it also reaches
// folder names and the query, while ".PNG" and ".jpg" stay as they are.
TEST_F(TileTest, TheFullPictureIsThePreviewUrlWithEveryPngReplaced) {
  // No catalog is written, since the gallery is opened just to have what LooseTile builds on.
  OpenGallery();
  const FullUrlCase cases[] = {
      {"https://content.wardlux.com/gfx/a.png", "https://content.wardlux.com/gfx/a_full.png"},
      {"https://content.wardlux.com/x.png/y.png?v=.png",
       "https://content.wardlux.com/x_full.png/y_full.png?v=_full.png"},
      {"https://content.wardlux.com/gfx/a.PNG", "https://content.wardlux.com/gfx/a.PNG"},
      {"https://content.wardlux.com/gfx/a.jpg", "https://content.wardlux.com/gfx/a.jpg"},
      {"", ""},
  };
  for (const FullUrlCase& c : cases)
    EXPECT_EQ(LooseTile(c.preview, "a", 0).FullImageUrl(), c.full) << c.preview;
}

// The second tile is used so that a mix-up of tiles would show: its full picture is 50 + 1 = 51
// wide, the first one's is 50.
TEST_F(TileTest, ADownloadWritesThePngAndSavesItIntoTheAlbumWithAToastAndThePopup) {
  OpenWith(2, 0);
  ImageReward& tile = *Tiles()[1];
  ASSERT_TRUE(Shown(tile.buttonDownload.Get()));
  Press(tile.buttonDownload.Get());
  EXPECT_EQ(audio->CountOneShots("shutter"), 1u);
  // Logged at the tap, though the analytics SDK never started.
  EXPECT_EQ(DownloadEvents(), std::vector<std::string>{"pic1"});
  EXPECT_FALSE(analytics->StartedUp());

  // The popup is the thing waited for, and the toast must already be there when it shows.
  ASSERT_TRUE(PumpUntil([&] { return popup->ActiveSelf(); }));
  EXPECT_EQ(Toasts(), std::vector<std::string>{kSaved});
  const std::vector<tools::LoggedRequest> full = RequestsFor("/gfx/pic1_full.png");
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(PictureSize(DataDir() / "pic1.png"), (std::pair{51, 3}));
  // The album gets the very bytes of the local copy, not a picture encoded again.
  EXPECT_EQ(ReadFileBytes(AlbumDir() / "pic1.png"), ReadFileBytes(DataDir() / "pic1.png"));
  // Nothing else is left behind, temporary files included.
  std::map<std::string, std::string> written = WrittenFiles();
  EXPECT_EQ(written.size(), 2u);
  EXPECT_TRUE(written.contains("box/data/pic1.png"));
  EXPECT_TRUE(written.contains("box/pictures/My Outfits/pic1.png"));
  EXPECT_TRUE(Lines(engine::LogLevel::kError, "").empty());
}

TEST_F(TileTest, ThePopupShowsForOnePointSevenSecondsOnTheFrameClock) {
  OpenWith(1, 0);
  Press(Tiles()[0]->buttonDownload.Get());
  ASSERT_TRUE(PumpUntil([&] { return popup->ActiveSelf(); }));
  const double shownAt = t->clock.Now();
  // At 0.05 s a frame, 1.7 s is 34 frames. The popup may go one step late but never early, which
  // gives the window of 1.7 to 1.75 s; the 1e-9 absorbs rounding in the summed steps.
  t->clock.SetStep(0.05);
  double hiddenAt = -1;
  // The limit of 100 frames is 5 s on this clock. If the popup never hides, hiddenAt stays -1 and
  // the first check below fails.
  for (int i = 0; i < 100 && hiddenAt < 0; ++i) {
    Frame();
    if (!popup->ActiveSelf())
      hiddenAt = t->clock.Now();
  }
  EXPECT_GE(hiddenAt - shownAt, 1.7 - 1e-9);
  EXPECT_LT(hiddenAt - shownAt, 1.7 + 0.05 + 1e-9);
}

TEST_F(TileTest, ASecondSaveKeepsThePopupForItsOwnOnePointSevenSeconds) {
  OpenWith(1, 0);
  ImageReward& tile = *Tiles()[0];
  Press(tile.buttonDownload.Get());
  ASSERT_TRUE(PumpUntil([&] { return popup->ActiveSelf(); }));
  const double firstAt = t->clock.Now();
  t->clock.SetNextAdvance(1.0);
  Frame();
  Press(tile.buttonDownload.Get());
  ASSERT_TRUE(PumpUntilToasts(2));
  // The second save is reported by now; let the first popup's time run out.
  const double secondAt = t->clock.Now();
  t->clock.SetNextAdvance(firstAt + 1.75 - secondAt);
  Frame();
  EXPECT_TRUE(popup->ActiveSelf()) << "hidden by the first save's popup";
  // Moves the clock to the end of the second popup's own time. The extra frame after it keeps the
  // result from hanging on rounding at that exact moment.
  t->clock.SetNextAdvance(secondAt + 1.7 - t->clock.Now());
  Frame();
  Frame();
  EXPECT_FALSE(popup->ActiveSelf());
}

// Both taps land before any frame runs, so the two downloads overlap. Neither tap is merged with
// the other or dropped while the first is busy.
TEST_F(TileTest, TwoTapsAreTwoEventsTwoDownloadsAndTwoSavesOfAWholePicture) {
  OpenWith(1, 0);
  ImageReward& tile = *Tiles()[0];
  Press(tile.buttonDownload.Get());
  Press(tile.buttonDownload.Get());
  EXPECT_EQ(DownloadEvents(), (std::vector<std::string>{"pic0", "pic0"}));
  ASSERT_TRUE(PumpUntilToasts(2));
  EXPECT_EQ(Toasts(), (std::vector<std::string>{kSaved, kSaved}));
  EXPECT_EQ(RequestsFor("/gfx/pic0_full.png").size(), 2u);
  EXPECT_EQ(audio->CountOneShots("shutter"), 2u);
  // The second write replaced the first whole while the gallery copied it.
  EXPECT_EQ(PictureSize(DataDir() / "pic0.png"), (std::pair{50, 3}));
  EXPECT_EQ(ReadFileBytes(AlbumDir() / "pic0.png"), ReadFileBytes(DataDir() / "pic0.png"));
  // Still one local file and one album file: the second save reuses the name instead of adding a
  // numbered copy.
  EXPECT_EQ(WrittenFiles().size(), 2u);
}

TEST_F(TileTest, TwoTapsReachTheGalleryTwice) {
  // Both saves end in the same album file, so the files cannot show how often the gallery was
  // called; the recording gallery can. It has to be chosen before OpenWith, which creates the
  // gallery.
  UseRecordingGallery();
  OpenWith(1, 0);
  ImageReward& tile = *Tiles()[0];
  Press(tile.buttonDownload.Get());
  Press(tile.buttonDownload.Get());
  ASSERT_TRUE(PumpUntilToasts(2));
  ASSERT_EQ(recordingGallery->Saves().size(), 2u);
  for (const platform::RecordedSave& save : recordingGallery->Saves()) {
    EXPECT_EQ(save.source, DataDir() / "pic0.png");
    EXPECT_EQ(save.album, "My Outfits");
    EXPECT_EQ(save.fileName, "pic0.png");
  }
}

TEST_F(TileTest, WithoutGalleryPermissionTheLocalCopyStaysAndTheSettingsPageOpens) {
  // Changed before the gallery service is made from this profile in OpenWith.
  profile.galleryWritePermission = false;
  OpenWith(1, 0);
  Press(Tiles()[0]->buttonDownload.Get());
  ASSERT_TRUE(PumpUntilToasts(1));
  // The toast ends the wait, and these frames let a late popup or album folder appear before the
  // checks that there is none.
  PumpFrames(5);
  EXPECT_EQ(Toasts(), std::vector<std::string>{kAllowGallery});
  EXPECT_EQ(urls.Opened(), std::vector<std::string>{"app-settings:com.dovecraft.wardlux"});
  EXPECT_EQ(PictureSize(DataDir() / "pic0.png"), (std::pair{50, 3}));
  // Not even an empty album folder may be left when the permission is missing.
  EXPECT_FALSE(std::filesystem::exists(AlbumDir()));
  EXPECT_FALSE(popup->ActiveSelf());
}

struct DownloadFailure {
  const char* name;
  FaultAction action;
  int status;
  const char* body;
};

class DownloadFailureTest : public TileTest,
                            public ::testing::WithParamInterface<DownloadFailure> {};

// The rule matches the full picture's path alone, so the preview loads as usual and the tile can
// be tapped. It covers both hosts, so an attempt at the other one would fail too.
TEST_P(DownloadFailureTest, IsAToastAndNothingWritten) {
  const DownloadFailure& c = GetParam();
  tools::FaultRule rule = Rule(HostMatch::kAny, "/gfx/pic0_full.png", c.action, c.status);
  rule.body = c.body;
  SetRules({rule});
  OpenWith(1, 0);
  Press(Tiles()[0]->buttonDownload.Get());
  ASSERT_TRUE(PumpUntilToasts(1));
  PumpFrames(5);
  EXPECT_EQ(Toasts(), std::vector<std::string>{kDownloadFailed});
  EXPECT_TRUE(WrittenFiles().empty());
  EXPECT_EQ(DownloadEvents(), std::vector<std::string>{"pic0"});
}

// The last case answers 200 with text that is no picture, which proves that the bytes are checked
// before anything is written and that a good status is not enough.
INSTANTIATE_TEST_SUITE_P(
    Failures, DownloadFailureTest,
    ::testing::Values(DownloadFailure{"NotFound", FaultAction::kStatus, 404, "gone"},
                      DownloadFailure{"ConnectionDropped", FaultAction::kClose, 500, ""},
                      DownloadFailure{"NotAPicture", FaultAction::kStatus, 200, "<html>"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no ".png" to replace, the full URL equals the preview's. The picture is fetched again
// rather than reused, and the file name comes from the id, so it still ends in .png.
TEST_F(TileTest, APreviewUrlWithoutPngDownloadsThePreviewItself) {
  WritePicture("/gfx/plain", 9, 9);
  WriteCatalogText({{"plain", PrimaryUrl("/gfx/plain"), 0}});
  OpenGallery();
  ASSERT_TRUE(PumpUntilTiles(1));
  Press(Tiles()[0]->buttonDownload.Get());
  ASSERT_TRUE(PumpUntilToasts(1));
  EXPECT_EQ(Toasts(), std::vector<std::string>{kSaved});
  EXPECT_EQ(RequestsFor("/gfx/plain").size(), 2u) << "the preview, then the download";
  EXPECT_EQ(PictureSize(DataDir() / "plain.png"), (std::pair{9, 9}));
}

TEST_F(TileTest, ALocalCopyThatCannotBeWrittenIsSaidAndTheGalleryIsNotAsked) {
  UseRecordingGallery();
  // A folder where the picture would go.
  std::filesystem::create_directories(DataDir() / "pic0.png" / "inside");
  OpenWith(1, 0);
  Press(Tiles()[0]->buttonDownload.Get());
  ASSERT_TRUE(PumpUntilToasts(1));
  PumpFrames(5);
  EXPECT_EQ(Toasts(), std::vector<std::string>{kSaveFailed});
  const std::vector<std::string> errors = Lines(engine::LogLevel::kError, "");
  ASSERT_EQ(errors.size(), 1u);
  // The system's own reason follows the colon and differs between platforms, so only the part
  // before it is compared.
  EXPECT_TRUE(errors[0].starts_with("Failed to save the picture " +
                                    (DataDir() / "pic0.png").string() + ": "))
      << errors[0];
  EXPECT_TRUE(recordingGallery->Saves().empty());
  EXPECT_TRUE(std::filesystem::is_directory(DataDir() / "pic0.png" / "inside"));
  EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(TileTest, ASaveTheGalleryRefusesIsSaidAndShowsNoPopup) {
  UseRecordingGallery();
  OpenWith(1, 0);
  // The recording gallery does not exist until the scene has been opened, so this cannot move
  // above OpenWith.
  recordingGallery->FailSaves("the album cannot be written");
  Press(Tiles()[0]->buttonDownload.Get());
  ASSERT_TRUE(PumpUntilToasts(1));
  PumpFrames(5);
  EXPECT_EQ(Toasts(), std::vector<std::string>{kSaveFailed});
  // The toast is the same as for a failed local copy. One recorded save and the file left in the
  // data directory show that it was the gallery that failed.
  EXPECT_EQ(recordingGallery->Saves().size(), 1u);
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_TRUE(std::filesystem::exists(DataDir() / "pic0.png"));
}

struct HostileId {
  const char* name;
  std::string id;
};

class HostileIdTest : public TileTest, public ::testing::WithParamInterface<HostileId> {};

// The id is turned down before the full picture is asked for, but after the tap is logged: the
// event is there and the request is not.
TEST_P(HostileIdTest, RefusesToDownloadAndWritesNothingAnywhere) {
  const std::string& id = GetParam().id;
  DownloadPictureWithId(id);
  PumpFrames(5);

  EXPECT_EQ(Toasts(), std::vector<std::string>{kDownloadFailed});
  const std::vector<std::string> errors = Lines(engine::LogLevel::kError, "");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Refused to download the picture with the id \"" + id + "\": "))
      << errors[0];
  EXPECT_TRUE(RequestsFor("/gfx/pic0_full.png").empty());
  // The id "../../x" would turn box/data/../../x.png into x.png at the top of the scratch folder,
  // which WrittenFiles also covers.
  EXPECT_TRUE(WrittenFiles().empty());
  EXPECT_EQ(DownloadEvents(), std::vector<std::string>{id}) << "every tap is counted";
}

// The last id is one byte over the longest accepted length; the test below holds the other side of
// that limit.
INSTANTIATE_TEST_SUITE_P(
    Ids, HostileIdTest,
    ::testing::Values(HostileId{"ClimbsOut", "../../x"}, HostileId{"Empty", ""},
                      HostileId{"Dot", "."}, HostileId{"DotDot", ".."},
                      HostileId{"Slash", "shirts/red"}, HostileId{"Backslash", "..\\..\\x"},
                      HostileId{"Absolute", "/tmp/x"}, HostileId{"LineBreak", "red\nshirt"},
                      HostileId{"TooLong", std::string(201, 'a')}),
    [](const auto& info) { return std::string(info.param.name); });

// With ".png" added the name has 204 bytes, still under the 255 that common file systems allow.
TEST_F(TileTest, AnIdOfTwoHundredBytesIsAPlainName) {
  const std::string id(200, 'b');
  DownloadPictureWithId(id);
  EXPECT_EQ(Toasts(), std::vector<std::string>{kSaved});
  EXPECT_EQ(PictureSize(AlbumDir() / (id + ".png")), (std::pair{40, 4}));
}

}  // namespace
}  // namespace wardlux::testing
