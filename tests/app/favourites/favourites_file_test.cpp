// The favourites file on its own: what reading each kind of content gives,
// the exact bytes a save writes, a failed write leaving the old file as it
// was, a damaged file kept aside once, under its dated name, with its one
// error line, and a file that cannot be read left as it is and never
// replaced.

#include "app/favourites/favourites_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log_sinks.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/read_faults.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

using State = app::FavouritesFile::State;
using Favourites = std::vector<app::FavouriteGame>;

// The name of the kept copy under the fixture's calendar as it stands before any Set: the file's
// own name, a fixed middle, then the calendar's text.
constexpr const char* kKeptName = "savedGames.json.unreadable-20261229-231005";

// Each test gets its own folder, log and calendar. The tests judge a FavouritesFile from outside:
// by the status it returns, the bytes and names left in the folder, and the lines caught by the
// capture sink.
class FavouritesFileTest : public ::testing::Test {
 protected:
  FavouritesFileTest() : capture_(std::make_shared<engine::CaptureLogSink>()) {
    log_.AddSink(capture_);
  }

  std::filesystem::path FilePath() const { return dir_.Path() / "savedGames.json"; }
  // The calendar goes in by pointer and its text is read when a damaged file is moved aside, so a
  // Set made after the file object exists still counts. A null calendar gives kept names without a
  // date.
  app::FavouritesFile MakeFile(const engine::Calendar* calendar) {
    return {FilePath(), log_, calendar};
  }
  app::FavouritesFile MakeFile() { return MakeFile(&calendar_); }

  // Binary mode keeps line ends as they are, so comparisons are exact. A path that cannot be
  // opened gives an empty string, the same as an empty file; FolderNames is what tells those
  // apart.
  static std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteBytes(const std::filesystem::path& path, const std::string& bytes) const {
    // The stream is a temporary, so the bytes are flushed and the file closed by the end of the
    // statement, before a test goes on to load it. Opening it also empties any older file.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
      names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to be compared with a fixed
    // list. Since every entry is listed, a forgotten temporary file or an unwanted kept copy fails
    // such a comparison.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
  engine::Log log_;
  std::shared_ptr<engine::CaptureLogSink> capture_;
  engine::FixedCalendar calendar_;
};

// What is at the path, and what reading it gives.
struct LoadCase {
  const char* name;
  // The file's bytes; none for no file, kFolder for a folder in its place.
  const char* bytes;
  State state;
  Favourites favourites;
};

constexpr const char* kFolder = "<folder>";

void PrintTo(const LoadCase& c, std::ostream* out) {
  *out << c.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FavouritesFileLoad : public FavouritesFileTest,
                           public ::testing::WithParamInterface<LoadCase> {};

TEST_P(FavouritesFileLoad, TellsTheListFromAMissingDamagedOrUnreadableFile) {
  const LoadCase& c = GetParam();
  // This compares addresses, not text: a case asks for a folder by using the kFolder pointer
  // itself. It must come before the plain check for bytes, or the marker would be written out as a
  // file's content.
  if (c.bytes == kFolder) {
    std::filesystem::create_directory(FilePath());
  } else if (c.bytes) {
    WriteBytes(FilePath(), c.bytes);
  }
  app::FavouritesFile file = MakeFile();
  app::FavouritesFile::Contents contents = file.Load();
  EXPECT_EQ(contents.state, c.state);
  EXPECT_EQ(contents.favourites, c.favourites);
  // Only a file that gave no list has a reason, and it always has one.
  EXPECT_EQ(contents.reason.empty(), c.state == State::kRead || c.state == State::kMissing)
      << contents.reason;
  // Reading never writes, moves or logs.
  if (c.bytes && c.bytes != kFolder) {
    EXPECT_EQ(Bytes(FilePath()), c.bytes);
  }
  EXPECT_TRUE(capture_->Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Contents, FavouritesFileLoad,
    ::testing::Values(
        LoadCase{"NoFile", nullptr, State::kMissing, {}},
        LoadCase{"AFolderInItsPlace", kFolder, State::kCannotRead, {}},
        LoadCase{"AnEmptyList", R"({"savedGames":[]})", State::kRead, {}},
        LoadCase{"TwoFavouritesInOrder",
                 R"({"savedGames":[{"Name":"B","IconUrl":"https://x/b.png"},)"
                 R"({"Name":"A","IconUrl":"https://x/a.png"}]})",
                 State::kRead,
                 {{"B", "https://x/b.png"}, {"A", "https://x/a.png"}}},
        LoadCase{"ExtraMembersAndSpacing",
                 "{ \"v\": 3,\n \"savedGames\": [ {\"Icon\": {}, \"IconUrl\": \"u\", "
                 "\"Name\": \"A\", \"n\": [1, null]} ] }\n",
                 State::kRead,
                 {{"A", "u"}}},
        LoadCase{"Escapes",
                 R"({"savedGames":[{"Name":"\u00dc \"q\"\t\\","IconUrl":"u"}]})",
                 State::kRead,
                 {{"\xC3\x9C \"q\"\t\\", "u"}}},
        LoadCase{"Empty", "", State::kDamaged, {}},
        LoadCase{"NotJson", "not json at all", State::kDamaged, {}},
        LoadCase{"CutShort", R"({"savedGames":[{"Name":"A","IconUrl":"u"})", State::kDamaged, {}},
        LoadCase{"ListNotAnArray", R"({"savedGames":5})", State::kDamaged, {}},
        LoadCase{"ABareArray", R"([{"Name":"A","IconUrl":"u"}])", State::kDamaged, {}},
        LoadCase{"ANameThatIsANumber",
                 R"({"savedGames":[{"Name":7,"IconUrl":"u"}]})",
                 State::kDamaged,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A list and the exact bytes that stand for it.
struct SaveCase {
  const char* name;
  Favourites favourites;
  const char* bytes;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
  *out << c.name;
}

class FavouritesFileSave : public FavouritesFileTest,
                           public ::testing::WithParamInterface<SaveCase> {};

TEST_P(FavouritesFileSave, WritesTheCompactFormAndReadsItBack) {
  const SaveCase& c = GetParam();
  // A longer old file: nothing of it may be left after the new bytes.
  WriteBytes(FilePath(), std::string(R"({"savedGames":[)") + std::string(400, ' ') + "]}");
  app::FavouritesFile file = MakeFile();
  // The 400 spaces are legal JSON, so the old file loads as an empty list. That makes this the
  // ordinary save, with nothing damaged to move aside first.
  ASSERT_EQ(file.Load().state, State::kRead);
  engine::Status saved = file.Save(c.favourites);
  ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
  EXPECT_EQ(Bytes(FilePath()), c.bytes);
  // The finished save leaves neither its temporary file nor a kept copy behind.
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedGames.json"}));
  EXPECT_TRUE(capture_->Entries().empty());

  // A new object does the reading, so the list must come from the disk and not from anything the
  // saving object remembers.
  app::FavouritesFile::Contents back = MakeFile().Load();
  EXPECT_EQ(back.state, State::kRead);
  EXPECT_EQ(back.favourites, c.favourites);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FavouritesFileSave,
    ::testing::Values(
        SaveCase{"Empty", {}, R"({"savedGames":[]})"},
        SaveCase{"NewestFirst",
                 {{"B", "https://x/b.png"}, {"A", "https://x/a.png"}},
                 R"({"savedGames":[{"Name":"B","IconUrl":"https://x/b.png"},)"
                 R"({"Name":"A","IconUrl":"https://x/a.png"}]})"},
        SaveCase{"DuplicatesKept",
                 {{"A", "1"}, {"A", "2"}},
                 R"({"savedGames":[{"Name":"A","IconUrl":"1"},{"Name":"A","IconUrl":"2"}]})"},
        SaveCase{
            "JsonEscapesAndRawUtf8",
            {{"\xC3\x9C \"q\"\tb\\s", "u"}},
            "{\"savedGames\":[{\"Name\":\"\xC3\x9C \\\"q\\\"\\tb\\\\s\",\"IconUrl\":\"u\"}]}"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file is a normal start, not damage: the save has nothing to keep aside and logs no
// error.
TEST_F(FavouritesFileTest, AMissingFileIsMadeByTheFirstSave) {
  app::FavouritesFile file = MakeFile();
  ASSERT_EQ(file.Load().state, State::kMissing);
  ASSERT_TRUE(file.Save({{"A", "u"}}).Ok());
  EXPECT_EQ(Bytes(FilePath()), R"({"savedGames":[{"Name":"A","IconUrl":"u"}]})");
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedGames.json"}));
  EXPECT_TRUE(capture_->Entries().empty());
}

// Ways for a write to fail, and the start of the error it gives.
struct WriteFault {
  const char* name;
  // Puts the fault in place, runs the save it is given while the fault holds, and takes the fault
  // away again, so that the test can look at the folder and save once more.
  std::function<void(const std::filesystem::path& file, const std::function<void()>& save)> around;
  // Given the path of the temporary file, returns the text the error must begin with; whatever
  // follows it is left unchecked.
  std::function<std::string(const std::filesystem::path& temporary)> message;
};

void PrintTo(const WriteFault& fault, std::ostream* out) {
  *out << fault.name;
}

const WriteFault kWriteFaults[] = {
    {"FailsPartWay",
     [](const std::filesystem::path&, const std::function<void()>& save) {
       // Even an empty list takes more than 8 bytes, as {"savedGames": alone is 14, so the
       // temporary file can be created but not filled.
       WithFileSizeLimit(8, save);
     },
     [](const std::filesystem::path& temporary) { return "cannot write " + temporary.string(); }},
    {"TemporaryFileCannotBeMade",
     [](const std::filesystem::path& file, const std::function<void()>& save) {
       std::filesystem::path temporary = file;
       temporary += ".tmp";
       // A folder already sitting at the temporary name keeps a file from being created there. It
       // is removed after the save, or it would turn up in the test's list of folder names.
       std::filesystem::create_directory(temporary);
       save();
       std::filesystem::remove(temporary);
     },
     [](const std::filesystem::path& temporary) { return "cannot create " + temporary.string(); }},
};

class FavouritesFileWriteFault : public FavouritesFileTest,
                                 public ::testing::WithParamInterface<WriteFault> {};

TEST_P(FavouritesFileWriteFault, LeavesTheOldFileByteForByte) {
  const WriteFault& fault = GetParam();
  const std::string old = R"({"savedGames":[{"Name":"A","IconUrl":"u"}]})";
  WriteBytes(FilePath(), old);
  app::FavouritesFile file = MakeFile();
  ASSERT_EQ(file.Load().state, State::kRead);
  // Starting from success means a fault that never ran the save would be caught by the
  // ASSERT_FALSE below.
  engine::Status saved = engine::Status::Success();
  fault.around(FilePath(), [&] { saved = file.Save({{"B", "v"}, {"A", "u"}}); });

  ASSERT_FALSE(saved.Ok());
  std::filesystem::path temporary = FilePath();
  // On a path, += joins text without a separator and gives savedGames.json.tmp; / would name
  // something inside savedGames.json.
  temporary += ".tmp";
  EXPECT_TRUE(saved.ErrorMessage().starts_with(fault.message(temporary))) << saved.ErrorMessage();
  // The new bytes go to the temporary file first, so a write that breaks off never touches the old
  // list. A save that wrote straight to the file would leave a cut-off one here.
  EXPECT_EQ(Bytes(FilePath()), old);
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedGames.json"}));
  // The caller says what a failed save means; the file logs nothing.
  EXPECT_TRUE(capture_->Entries().empty());

  // The next save that can write does.
  ASSERT_TRUE(file.Save({{"C", "w"}}).Ok());
  EXPECT_EQ(Bytes(FilePath()), R"({"savedGames":[{"Name":"C","IconUrl":"w"}]})");
}

INSTANTIATE_TEST_SUITE_P(Faults, FavouritesFileWriteFault, ::testing::ValuesIn(kWriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FavouritesFileTest, ADamagedFileIsKeptAsideOnceBeforeTheFirstSave) {
  WriteBytes(FilePath(), "not json");
  app::FavouritesFile file = MakeFile();
  app::FavouritesFile::Contents contents = file.Load();
  ASSERT_EQ(contents.state, State::kDamaged);

  ASSERT_TRUE(file.Save({{"A", "u"}}).Ok());
  const std::filesystem::path kept = dir_.Path() / kKeptName;
  // The damaged bytes survive unchanged under the kept name while the new list takes the usual
  // one, so nothing the user had is lost by saving.
  EXPECT_EQ(Bytes(kept), "not json");
  EXPECT_EQ(Bytes(FilePath()), R"({"savedGames":[{"Name":"A","IconUrl":"u"}]})");
  ASSERT_EQ(capture_->Entries().size(), 1u);
  // The line carries the reason that Load returned, the full path of the kept copy and the fact of
  // the new file, so one entry is enough to find the old data.
  EXPECT_EQ(capture_->Count(engine::LogLevel::kError, "The favourites file " + FilePath().string() +
                                                          " could not be read (" + contents.reason +
                                                          "); it is kept as " + kept.string() +
                                                          " and a new one is written"),
            1u)
      << capture_->Entries()[0].text;

  // Later saves replace the new file and keep nothing more.
  ASSERT_TRUE(file.Save({{"B", "v"}}).Ok());
  EXPECT_EQ(Bytes(FilePath()), R"({"savedGames":[{"Name":"B","IconUrl":"v"}]})");
  EXPECT_EQ(Bytes(kept), "not json");
  EXPECT_EQ(capture_->Entries().size(), 1u);
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedGames.json", kKeptName}));
}

// A kept copy never overwrites an older one: a taken name gets .1, and if that is taken too, .2.
// The same counting applies with and without a calendar.
TEST_F(FavouritesFileTest, KeptNamesCarryTheCalendarsTextOrAreMadeFree) {
  struct Case {
    const char* name;
    bool withCalendar;
    std::vector<std::string> alreadyThere;
    std::string keptAs;
  };
  const Case cases[] = {
      {"Dated", true, {}, kKeptName},
      {"DatedNameTaken", true, {kKeptName}, std::string(kKeptName) + ".1"},
      {"DatedNameTakenTwice",
       true,
       {kKeptName, std::string(kKeptName) + ".1"},
       std::string(kKeptName) + ".2"},
      {"NoCalendar", false, {}, "savedGames.json.unreadable"},
      {"NoCalendarNameTaken",
       false,
       {"savedGames.json.unreadable"},
       "savedGames.json.unreadable.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share the fixture's one folder and log, so both are emptied first; a kept file
    // from the case before would otherwise push the next name on to a higher number.
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
      std::filesystem::remove(entry.path());
    capture_->Clear();
    for (const std::string& taken : c.alreadyThere)
      WriteBytes(dir_.Path() / taken, "older");
    // A lone brace is cut-off JSON, so it loads as damaged, and it differs from the "older" bytes
    // of the files already there, which shows which file ended up where.
    WriteBytes(FilePath(), "{");

    app::FavouritesFile file = MakeFile(c.withCalendar ? &calendar_ : nullptr);
    ASSERT_EQ(file.Load().state, State::kDamaged);
    ASSERT_TRUE(file.Save({}).Ok());
    EXPECT_EQ(Bytes(dir_.Path() / c.keptAs), "{");
    for (const std::string& taken : c.alreadyThere)
      EXPECT_EQ(Bytes(dir_.Path() / taken), "older") << taken;
    EXPECT_EQ(capture_->CountAt(engine::LogLevel::kError), 1u);
    EXPECT_EQ(capture_->CountStartingWith(engine::LogLevel::kError,
                                          "The favourites file " + FilePath().string()),
              1u);
    EXPECT_TRUE(capture_->Entries()[0].text.ends_with(
        "; it is kept as " + (dir_.Path() / c.keptAs).string() + " and a new one is written"))
        << capture_->Entries()[0].text;
  }
}

// The damage was noted by Load, but by the time of the save there is nothing to move. That is not
// a failure: the list is written, and no line claims that a copy was kept.
TEST_F(FavouritesFileTest, AFileGoneBeforeTheSaveLeavesNothingToKeep) {
  WriteBytes(FilePath(), "not json");
  app::FavouritesFile file = MakeFile();
  ASSERT_EQ(file.Load().state, State::kDamaged);
  std::filesystem::remove(FilePath());
  ASSERT_TRUE(file.Save({{"A", "u"}}).Ok());
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedGames.json"}));
  EXPECT_TRUE(capture_->Entries().empty());
}

TEST_F(FavouritesFileTest, WhenTheFileCannotBeKeptAsideNothingReplacesIt) {
  WriteBytes(FilePath(), "not json");
  // A name longer than a file name may be makes the move fail.
  calendar_.Set(std::string(300, '9'));
  app::FavouritesFile file = MakeFile();
  ASSERT_EQ(file.Load().state, State::kDamaged);
  // Keeping the old file comes before writing the new one, and a failed move ends the save there.
  // The caller gets the whole explanation in the status, and the log stays empty because nothing
  // was kept.
  engine::Status saved = file.Save({{"A", "u"}});
  ASSERT_FALSE(saved.Ok());
  EXPECT_TRUE(saved.ErrorMessage().starts_with(
      "the unreadable favourites file is not replaced, as it could not be kept aside: cannot "
      "move " +
      FilePath().string() + " to "))
      << saved.ErrorMessage();
  EXPECT_EQ(Bytes(FilePath()), "not json");
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"savedGames.json"}));
  EXPECT_TRUE(capture_->Entries().empty());

  // The file is still waiting to be kept: the next save that can keep it
  // does, and only then writes.
  calendar_.Set("20270101-000000");
  ASSERT_TRUE(file.Save({{"A", "u"}}).Ok());
  EXPECT_EQ(Bytes(dir_.Path() / "savedGames.json.unreadable-20270101-000000"), "not json");
  EXPECT_EQ(Bytes(FilePath()), R"({"savedGames":[{"Name":"A","IconUrl":"u"}]})");
  // Only the save that really moved the file logs; the refused one before it added nothing.
  EXPECT_EQ(capture_->CountAt(engine::LogLevel::kError), 1u);
}

class FavouritesFileReadFault : public FavouritesFileTest,
                                public ::testing::WithParamInterface<ReadFault> {};

// Unlike a damaged file, one that could not be read may still hold a good list, so it is neither
// moved aside nor replaced: the saves are refused outright.
TEST_P(FavouritesFileReadFault, LeavesTheFileAsItIsAndRefusesToReplaceIt) {
  const ReadFault& fault = GetParam();
  fault.place(FilePath());
  // Taken after the fault is placed, so that whatever the fault itself put into the folder counts
  // as the starting state.
  const std::vector<std::string> before = FolderNames();
  app::FavouritesFile file = MakeFile();
  app::FavouritesFile::Contents contents;
  if (fault.around) {
    // Such a fault is in force only during the load. The saves below run without it and must still
    // be refused, so the refusal rests on what Load found and not on a new try at reading.
    fault.around([&] { contents = file.Load(); });
  } else {
    contents = file.Load();
  }
  EXPECT_EQ(contents.state, State::kCannotRead);
  EXPECT_TRUE(contents.favourites.empty());
  EXPECT_TRUE(contents.reason.starts_with("cannot ")) << contents.reason;
  EXPECT_FALSE(file.MaySave());

  // Whatever holds the old list stays where it is, untouched, through
  // every save of this run.
  for (int save = 0; save < 2; ++save) {
    engine::Status saved = file.Save({{"A", "u"}});
    ASSERT_FALSE(saved.Ok());
    EXPECT_EQ(saved.ErrorMessage(), "the favourites file " + FilePath().string() +
                                        " could not be read (" + contents.reason +
                                        ") and is not replaced in this run");
  }
  EXPECT_EQ(FolderNames(), before);
  // symlink_status looks at the entry itself and does not follow a link, so the bytes are compared
  // only where a real file stands at the path.
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(FilePath()))) {
    EXPECT_EQ(Bytes(FilePath()), "{}");
  }
  EXPECT_TRUE(capture_->Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, FavouritesFileReadFault, ::testing::ValuesIn(ReadFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal lasts only until a later Load on the same object succeeds; here the folder blocking
// the path gives way to a proper file, and the second Load lifts it.
TEST_F(FavouritesFileTest, ALaterLoadThatReadsTheFileAllowsSavingAgain) {
  std::filesystem::create_directory(FilePath());
  app::FavouritesFile file = MakeFile();
  ASSERT_EQ(file.Load().state, State::kCannotRead);
  std::filesystem::remove(FilePath());
  WriteBytes(FilePath(), R"({"savedGames":[]})");
  ASSERT_EQ(file.Load().state, State::kRead);
  EXPECT_TRUE(file.MaySave());
  ASSERT_TRUE(file.Save({{"A", "u"}}).Ok());
  EXPECT_EQ(Bytes(FilePath()), R"({"savedGames":[{"Name":"A","IconUrl":"u"}]})");
}

}  // namespace
}  // namespace wardlux::testing
