// The favourites store: the exact file it writes, reading it back (extra
// members, a missing file, a restart), adding with duplicates and removing,
// and what happens when the file cannot be written, is damaged or cannot
// be read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/favourites/favourite_row_actions.h"
#include "tests/app/favourites/favourites_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/read_faults.h"

namespace wardlux::testing {
namespace {

using Names = std::vector<std::string>;

class FavouritesStore : public FavouritesTest {};

TEST_F(FavouritesStore, AddingAThenBWritesBFirstInTheCompactForm) {
  S().Open();
  ASSERT_TRUE(S().Settle());
  const std::string a = Shirts()[0].IconUrl;
  const std::string b = Shirts()[1].IconUrl;
  // No frame runs between the two adds or before the file is compared, so an add has to write the
  // file before it returns. It also puts its entry at the front, which is why B comes first below.
  Store().SaveItemToMyList("A", a);
  Store().SaveItemToMyList("B", b);

  // One line, no blanks, no byte-order mark, members in this order.
  EXPECT_EQ(FileText(), R"({"savedGames":[)" + EntryJson("B", b) + "," + EntryJson("A", a) + "]}");
  EXPECT_EQ(S().ListNames(), (Names{"B", "A"}));
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), (Names{"B", "A"}));
  // One sound and one heavy tap for each of the two adds; building the rows adds none.
  EXPECT_EQ(S().output.CountOneShots("mult"), 2u);
  EXPECT_EQ(S().haptics.Count(platform::HapticKind::kHeavyImpact), 2);

  // Each row shows its own picture, the whole texture with its pivot at
  // the lower-left corner.
  for (engine::SceneObject* row : S().Rows()) {
    ASSERT_TRUE(S().ShowsDownloadedPicture(*row));
    const engine::SpritePtr& sprite = FavouritesScene::PictureOf(*row)->GetSprite();
    EXPECT_EQ(sprite->Pivot(), (engine::Vector2{0, 0}));
    EXPECT_EQ(sprite->GetRect(),
              (engine::Rect{0, 0, static_cast<float>(sprite->GetTexture()->Width()),
                            static_cast<float>(sprite->GetTexture()->Height())}));
  }
  // A picture is fetched once for its row; the second add does not make the first row load again.
  EXPECT_EQ(RequestsFor(a), 1);
  EXPECT_EQ(RequestsFor(b), 1);
}

TEST_F(FavouritesStore, DuplicatesStayAndRemovingTakesTheNewestWithItsOwnRow) {
  S().Open();
  const std::string first = Shirts()[0].IconUrl;
  const std::string second = Shirts()[1].IconUrl;
  Store().SaveItemToMyList("A", first);
  Store().SaveItemToMyList("B", Shirts()[2].IconUrl);
  // The list is now A with the second URL, B, A with the first URL. The different URLs are what
  // tells the two A entries apart later.
  Store().SaveItemToMyList("A", second);
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().ListNames(), (Names{"A", "B", "A"}));
  std::vector<engine::SceneObject*> rows = S().Rows();
  ASSERT_EQ(rows.size(), 3u);

  // Whichever "A" row's delete is tapped, the name finds the newest entry,
  // and that entry's row is the one that goes.
  FavouritesScene::DeleteButtonOf(*rows[2])->OnClick().Invoke();
  ASSERT_TRUE(S().Settle());
  // The rows are compared by pointer: the two that stay must be the same objects, not rebuilt
  // ones. The bottom A row was tapped, yet rows[0] went, because a delete looks for its name from
  // the top of the list.
  EXPECT_EQ(S().Rows(), (std::vector<engine::SceneObject*>{rows[1], rows[2]}));
  EXPECT_EQ(S().RowNames(), (Names{"B", "A"}));
  // The A that is left has the first URL, so the entry and the row that went belong together.
  EXPECT_EQ(Store().favItems[1].IconUrl, first);
  EXPECT_EQ(FileText(), R"({"savedGames":[)" + EntryJson("B", Shirts()[2].IconUrl) + "," +
                            EntryJson("A", first) + "]}");
}

TEST_F(FavouritesStore, RemovingTheOnlyFavouriteWritesAnEmptyListAndPlaysNothing) {
  S().Open();
  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  ASSERT_TRUE(S().Settle());
  // Clears the sound and the tap of the add, so that anything found at the end would come from the
  // delete.
  S().output.ClearEvents();
  S().haptics.Clear();
  FavouritesScene::DeleteButtonOf(*S().Rows()[0])->OnClick().Invoke();
  // Checked before a frame runs: the delete saves at once, while the row itself is gone after the
  // frames that Settle runs.
  EXPECT_EQ(FileText(), R"({"savedGames":[]})");
  ASSERT_TRUE(S().Settle());
  EXPECT_TRUE(S().Rows().empty());
  EXPECT_TRUE(Store().favItems.empty());
  EXPECT_TRUE(S().output.Events().empty());
  EXPECT_TRUE(S().haptics.Calls().empty());
}

TEST_F(FavouritesStore, ExtraMembersAreIgnoredOnLoadAndDroppedOnSave) {
  const std::string a = Shirts()[0].IconUrl;
  // The extra members stand beside the list and inside the entry, before, between and after the
  // known ones, and hold objects, an array and a null. "IconUrl2" makes sure that a name which
  // merely begins like a known one does not replace its value.
  WriteFileText(R"({"version":3,"savedGames":[{"Icon":{"w":1},"Name":"A","note":[1,null],)"
                R"("IconUrl":")" +
                a + R"(","IconUrl2":"x"}],"owner":{"id":"u1"}})");
  S().Open();
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().ListNames(), (Names{"A"}));
  EXPECT_EQ(Store().favItems[0].IconUrl, a);
  EXPECT_EQ(S().RowNames(), (Names{"A"}));
  // A save writes the whole list from memory, where an entry has just its name and picture URL.
  // Adding B therefore also rewrites A, without its extra members.
  Store().SaveItemToMyList("B", Shirts()[1].IconUrl);
  EXPECT_EQ(FileText(), R"({"savedGames":[)" + EntryJson("B", Shirts()[1].IconUrl) + "," +
                            EntryJson("A", a) + "]}");
}

TEST_F(FavouritesStore, AMissingFileIsWarnedWithItsFullPathAndTheNextAddMakesIt) {
  S().Open();
  // A missing file is an ordinary empty list, so it gets a warning and not an error. The text is
  // compared whole, path included.
  EXPECT_EQ(S().t.capture->Count(
                engine::LogLevel::kWarning,
                "JSON file does not exist: " + (dataDir_.Path() / "savedGames.json").string()),
            1u);
  EXPECT_TRUE(Store().favItems.empty());
  // With no favourites there is no page to wait for, so the flag is already clear when Open
  // returns. If it stayed set, later scrolls would be ignored.
  EXPECT_FALSE(Store().isLoadingPage);
  ASSERT_TRUE(S().Settle());
  EXPECT_TRUE(S().Rows().empty());
  // Opening the screen reads but does not write: the file first appears with the add below.
  EXPECT_FALSE(std::filesystem::exists(FilePath()));

  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  EXPECT_EQ(FileText(), R"({"savedGames":[)" + EntryJson("A", Shirts()[0].IconUrl) + "]}");
}

TEST_F(FavouritesStore, TheFileIsReadInTheStartStepAndPageZeroStartsAtOnce) {
  WriteShirts(3);
  S().Open();
  // No frame has run: the list is in memory and the first row exists,
  // waiting for its picture.
  EXPECT_EQ(S().ListNames(), ShirtNames(0, 3));
  // The flag stays set while the first row waits for its picture; the other two rows do not exist
  // yet.
  EXPECT_TRUE(Store().isLoadingPage);
  EXPECT_EQ(S().RowNames(), ShirtNames(0, 1));
  // The shared instance is in place once Open returns, before a frame has run.
  EXPECT_EQ(app::SaveToFav::instance.Get(), &Store());
}

TEST_F(FavouritesStore, ARestartReadsTheSameList) {
  S().Open();
  // The name mixes a two-byte UTF-8 letter with a quote, a tab and a backslash. The letter goes
  // into the file as its own bytes, and the other three get JSON escapes.
  const std::string odd = "\xC3\x9C \"quoted\"\tback\\slash";
  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  Store().SaveItemToMyList(odd, Shirts()[1].IconUrl);
  EXPECT_NE(FileText().find("\"Name\":\"\xC3\x9C \\\"quoted\\\"\\tback\\\\slash\""),
            std::string::npos)
      << "strings use JSON escaping: " << FileText();
  ASSERT_TRUE(S().Settle());
  const std::string before = FileText();

  // The first screen is destroyed here, so the list checked below can come from nowhere but the
  // file.
  Restart();
  S().Open();
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().ListNames(), (Names{odd, "A"}));
  EXPECT_EQ(S().RowNames(), (Names{odd, "A"}));
  // Loading and showing the list must leave the file byte for byte as it was.
  EXPECT_EQ(FileText(), before);
  // The first screen did warn, since it started without a file. The log capture belongs to the
  // screen, so this one counts from zero.
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kWarning), 0u);
}

TEST_F(FavouritesStore, WithoutAnAudioManagerAddingAndOpeningStillWork) {
  S().Open(FavouritesScene::WithAudio::kNo);
  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  ASSERT_TRUE(S().Settle());
  // Both the add and this tap would play a sound. Without an audio manager they skip it and still
  // do the rest of their work.
  FavouritesScene::OpenButtonOf(*S().Rows()[0])->OnClick().Invoke();
  EXPECT_EQ(S().clipboard.GetText(), "A");
  EXPECT_EQ(S().ListNames(), (Names{"A"}));
}

// Ways for a save to fail: around the add, and how the error reads.
struct WriteFault {
  // Becomes part of the test's name, so it may hold just letters, digits and underscores and must
  // differ from the other cases.
  const char* name;
  // Runs `save` with the fault in place.
  std::function<void(const std::filesystem::path& file, const std::function<void()>& save)> around;
  // The start of the logged message after "The favourites could not be saved: ".
  std::function<std::string(const std::filesystem::path& file)> message;
};

// GoogleTest finds this overload by the type's namespace and prints the case by name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const WriteFault& fault, std::ostream* out) {
  *out << fault.name;
}

// The store writes here before the real file is replaced. += appends to the last part of the path,
// giving "savedGames.json.tmp"; the / operator would make a path inside a directory instead.
std::filesystem::path TemporaryOf(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

// The two cases stop a save at different steps, writing the temporary file and creating it. The
// real file has not been touched at either point.
const WriteFault kWriteFaults[] = {
    {"FailsPartWay",
     [](const std::filesystem::path&, const std::function<void()>& save) {
       // Eight bytes are too few even for the opening {"savedGames":[ which takes 15, so the
       // temporary file can be created but not filled.
       WithFileSizeLimit(8, save);
     },
     [](const std::filesystem::path& file) {
       return "cannot write " + TemporaryOf(file).string();
     }},
    {"TemporaryFileCannotBeMade",
     [](const std::filesystem::path& file, const std::function<void()>& save) {
       // A directory that already has the temporary file's name cannot be opened as a file for
       // writing.
       std::filesystem::create_directory(TemporaryOf(file));
       save();
       // The directory has to go again: the test checks that nothing is left under this name, and
       // its later save needs the name.
       std::filesystem::remove(TemporaryOf(file));
     },
     [](const std::filesystem::path& file) {
       return "cannot create " + TemporaryOf(file).string();
     }},
};

class FavouritesWriteFault : public FavouritesTest,
                             public ::testing::WithParamInterface<WriteFault> {};

TEST_P(FavouritesWriteFault, AddingKeepsTheOldFileWholeAndTheFavouriteOnScreen) {
  const WriteFault& fault = GetParam();
  S().Open();
  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  // Taken after A was saved without a fault, so this is a complete file with one entry and not an
  // empty one.
  const std::string old = FileText();
  // The fault lasts for this one add; the saves before and after it run normally.
  fault.around(FilePath(), [&] { Store().SaveItemToMyList("B", Shirts()[1].IconUrl); });

  EXPECT_EQ(FileText(), old);
  // In the part-way case it is the store that must have removed its half-written file; in the
  // other case the fault has cleared its own directory.
  EXPECT_FALSE(std::filesystem::exists(TemporaryOf(FilePath())));
  EXPECT_EQ(S().t.capture->CountStartingWith(
                engine::LogLevel::kError,
                "The favourites could not be saved: " + fault.message(FilePath())),
            1u);
  // The add still finishes: the favourite is in the list and has its row.
  EXPECT_EQ(S().ListNames(), (Names{"B", "A"}));
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().RowNames(), (Names{"B", "A"}));
  EXPECT_TRUE(S().ShowsDownloadedPicture(*S().Rows()[0]));

  // The next save that succeeds writes what the screen shows.
  Store().SaveItemToMyList("C", Shirts()[2].IconUrl);
  // B is in the file although its own save failed, because a save writes the whole list and not
  // just the newest entry.
  EXPECT_EQ(FileText(), R"({"savedGames":[)" + EntryJson("C", Shirts()[2].IconUrl) + "," +
                            EntryJson("B", Shirts()[1].IconUrl) + "," +
                            EntryJson("A", Shirts()[0].IconUrl) + "]}");
}

TEST_P(FavouritesWriteFault, RemovingIgnoresTheErrorAndStillTakesTheRow) {
  const WriteFault& fault = GetParam();
  S().Open();
  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  ASSERT_TRUE(S().Settle());
  const std::string old = FileText();
  fault.around(FilePath(),
               [&] { FavouritesScene::DeleteButtonOf(*S().Rows()[0])->OnClick().Invoke(); });
  // A is still in the file but no longer in memory. Removing does not wait for a good save, so the
  // two differ until a later one succeeds.
  EXPECT_EQ(FileText(), old);
  EXPECT_TRUE(Store().favItems.empty());
  ASSERT_TRUE(S().Settle());
  EXPECT_TRUE(S().Rows().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, FavouritesWriteFault, ::testing::ValuesIn(kWriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Files that are there but do not map onto the list.
struct DamagedCase {
  const char* name;
  // The whole content of the file. An empty string still makes a file, which is a different case
  // from a missing one.
  const char* text;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
  *out << c.name;
}

class FavouritesDamagedFile : public FavouritesTest,
                              public ::testing::WithParamInterface<DamagedCase> {};

// The damaged file may hold favourites that someone can still recover, so it must not be
// overwritten. It stays in place while the screen just reads, and is moved aside when the first
// save needs its name.
TEST_P(FavouritesDamagedFile, IsKeptAsideUnderADatedNameBeforeTheNextSave) {
  const std::string unreadable = GetParam().text;
  WriteFileText(unreadable);
  S().Open();
  ASSERT_TRUE(S().Settle());
  // The list starts empty and no page is built; the file is untouched.
  EXPECT_TRUE(Store().favItems.empty());
  EXPECT_TRUE(S().Rows().empty());
  EXPECT_FALSE(Store().isLoadingPage);
  EXPECT_EQ(FileText(), unreadable);
  // The missing-file warning must not appear here: the file exists, it just cannot be used.
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kWarning), 0u);

  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  // The ending is the date and time of the scene's fixed calendar, which is why the full name can
  // be written out here.
  std::filesystem::path kept = dataDir_.Path() / "savedGames.json.unreadable-20261229-231005";
  ASSERT_TRUE(std::filesystem::exists(kept));
  std::ifstream in(kept, std::ios::binary);
  // The extra parentheses around the first argument matter: without them the line would declare a
  // function instead of a string.
  std::string keptText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(keptText, unreadable);
  EXPECT_EQ(FileText(), R"({"savedGames":[)" + EntryJson("A", Shirts()[0].IconUrl) + "]}");

  std::vector<engine::LogEntry> errors;
  for (const engine::LogEntry& entry : S().t.capture->Entries()) {
    if (entry.level == engine::LogLevel::kError)
      errors.push_back(entry);
  }
  // The checks below use errors[0], so a wrong count has to stop the test here.
  ASSERT_EQ(errors.size(), 1u);
  // The reason in the middle of the message depends on how the text is damaged, so just its fixed
  // start and end are compared.
  EXPECT_TRUE(errors[0].text.starts_with("The favourites file " + FilePath().string() +
                                         " could not be read ("))
      << errors[0].text;
  EXPECT_TRUE(
      errors[0].text.ends_with("; it is kept as " + kept.string() + " and a new one is written"))
      << errors[0].text;

  // Only once: the next save simply replaces the new file.
  Store().SaveItemToMyList("B", Shirts()[1].IconUrl);
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kError), 1u);
  // The two entries are the new file and the one kept aside. A third would mean a second kept copy
  // or a leftover temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir_.Path()),
                          std::filesystem::directory_iterator()),
            2);
}

// Three texts are not complete JSON, and three are valid JSON of the wrong shape. CutShort has one
// whole entry and lacks just the closing ]}, yet that entry is not taken: a file is used whole or
// not at all.
INSTANTIATE_TEST_SUITE_P(
    Contents, FavouritesDamagedFile,
    ::testing::Values(DamagedCase{"NotJson", "not json at all"}, DamagedCase{"Empty", ""},
                      DamagedCase{"CutShort", R"({"savedGames":[{"Name":"A","IconUrl":"u"})"},
                      DamagedCase{"ListIsANumber", R"({"savedGames":5})"},
                      DamagedCase{"BareArray", R"([{"Name":"A","IconUrl":"u"}])"},
                      DamagedCase{"NameIsANumber", R"({"savedGames":[{"Name":7,"IconUrl":"u"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that are there but cannot be read at all.
class FavouritesReadFault : public FavouritesTest,
                            public ::testing::WithParamInterface<ReadFault> {};

// Unlike a damaged file, one that cannot be read is not moved aside or replaced. Its content is
// unknown and may be good, so saving stays off until the screen is opened again.
TEST_P(FavouritesReadFault, LeavesTheFileAloneAndKeepsTheRunsChangesInMemory) {
  // The fault has to be in place before Open, which is when the file is read.
  GetParam().place(FilePath());
  // symlink_status looks at the path itself and does not follow a link, so a link put there is
  // compared as a link.
  const std::filesystem::file_status before = std::filesystem::symlink_status(FilePath());
  S().Open();
  ASSERT_TRUE(S().Settle());
  EXPECT_TRUE(Store().favItems.empty());
  EXPECT_TRUE(S().Rows().empty());
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kWarning), 0u);
  // This count must hold before the last log entry is read below; an empty log has no last entry.
  ASSERT_EQ(S().t.capture->CountAt(engine::LogLevel::kError), 1u);
  const std::string prefix = "The favourites file " + FilePath().string() + " could not be read (";
  const std::string suffix =
      "); it is left as it is, and changes to the favourites are not saved in this run";
  EXPECT_EQ(S().t.capture->CountStartingWith(engine::LogLevel::kError, prefix), 1u);
  // Being the last entry also shows that nothing else was logged after this error while the screen
  // opened.
  EXPECT_TRUE(S().t.capture->Entries().back().text.ends_with(suffix))
      << S().t.capture->Entries().back().text;

  // Adds and removes work on the screen and in memory, and say nothing more.
  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  Store().SaveItemToMyList("B", Shirts()[1].IconUrl);
  ASSERT_TRUE(S().Settle());
  FavouritesScene::DeleteButtonOf(*S().RowNamed("B"))->OnClick().Invoke();
  ASSERT_TRUE(S().Settle());
  EXPECT_EQ(S().ListNames(), (Names{"A"}));
  EXPECT_EQ(S().RowNames(), (Names{"A"}));
  // Still the one error from opening: the three changes above did not try to save and fail one by
  // one.
  EXPECT_EQ(S().t.capture->CountAt(engine::LogLevel::kError), 1u);

  // Only what was there is there, as it was.
  EXPECT_EQ(std::filesystem::symlink_status(FilePath()).type(), before.type());
  // A single entry means no temporary file, no copy kept aside and no new file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir_.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

INSTANTIATE_TEST_SUITE_P(Faults, FavouritesReadFault, ::testing::ValuesIn(PlacedReadFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FavouritesStore, WithoutACalendarADamagedFileIsKeptUnderAPlainName) {
  WriteFileText("not json");
  // Takes the plain name beforehand, so the damaged file has to go to the next one, which ends in
  // ".1".
  std::ofstream(dataDir_.Path() / "savedGames.json.unreadable", std::ios::binary) << "older";
  // Withdrawn before the screen opens, so the store finds no calendar and has no date to put into
  // the kept file's name.
  S().t.runtime->Services().Withdraw<engine::Calendar>();
  S().Open();
  Store().SaveItemToMyList("A", Shirts()[0].IconUrl);
  std::ifstream in(dataDir_.Path() / "savedGames.json.unreadable.1", std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "not json");
  EXPECT_EQ(FileText(), R"({"savedGames":[)" + EntryJson("A", Shirts()[0].IconUrl) + "]}");
}

// Rows are found through their favourite, never by position.

class FavouritesRemoval : public FavouritesTest {};

TEST_F(FavouritesRemoval, TwoDeletesInOneFrameTakeTheirOwnRows) {
  // Page 0 makes rows for shirts 0 to 9. Shirts 10 and 11 are in the list without rows, which is
  // why the row names and the list are compared separately below.
  WriteShirts(12);
  S().Open();
  ASSERT_TRUE(S().Settle());
  Store().SaveItemToMyList("X", Shirts()[20].IconUrl);
  ASSERT_TRUE(S().Settle());
  // The first row stays among the panel's children until the frame ends,
  // so the second delete's position no longer names its row.
  engine::SceneObject* fourth = S().RowNamed(Shirts()[4].Name);
  // With X on top, shirt 4 is at position 5 and shirt 6 at position 7. Once shirt 4 is deleted,
  // shirt 6 is entry 6 of the list but still child 7 of the panel, where child 6 is shirt 5. A
  // delete by position would take the wrong row.
  engine::SceneObject* sixth = S().RowNamed(Shirts()[6].Name);
  FavouritesScene::DeleteButtonOf(*fourth)->OnClick().Invoke();
  // No frame runs between the two taps, so the row of the first delete is still in the panel now.
  FavouritesScene::DeleteButtonOf(*sixth)->OnClick().Invoke();
  ASSERT_TRUE(S().Settle());

  Names expected{"X"};
  for (int i : {0, 1, 2, 3, 5, 7, 8, 9})
    expected.push_back(Shirts()[static_cast<std::size_t>(i)].Name);
  EXPECT_EQ(S().RowNames(), expected);
  for (int i : {10, 11})
    expected.push_back(Shirts()[static_cast<std::size_t>(i)].Name);
  EXPECT_EQ(S().ListNames(), expected);
}

TEST_F(FavouritesRemoval, AFavouriteWithoutARowTakesNoRowAway) {
  WriteShirts(12);
  S().Open();
  ASSERT_TRUE(S().Settle());
  ASSERT_EQ(S().Rows().size(), 10u);
  // Page 0 stops after entry 9, so entries 10 and 11 have no rows and RowOf gives null for them.
  ASSERT_EQ(Store().RowOf(11), nullptr);
  std::vector<engine::SceneObject*> rows = S().Rows();

  // The delete of whichever listener names the eleventh shirt.
  app::FavouriteRowActions(Shirts()[10], &Store()).Delete();
  ASSERT_TRUE(S().Settle());
  // The same ten row objects, in the same order: the entry left the list and the panel was not
  // touched.
  EXPECT_EQ(S().Rows(), rows);
  Names expected = ShirtNames(0, 10);
  expected.push_back(Shirts()[11].Name);
  EXPECT_EQ(S().ListNames(), expected);
  EXPECT_EQ(FileText().find(Shirts()[10].Name), std::string::npos);

  // The next page shows what is left.
  Store().OnScroll();
  ASSERT_TRUE(S().Settle());
  // Shirt 11 has moved up to entry 10 and gets the one missing row.
  EXPECT_EQ(S().RowNames(), expected);
}

}  // namespace
}  // namespace wardlux::testing
