// The consent file on its own: the exact bytes of each record, what
// reading each kind of content gives, a damaged file kept aside once with
// its one error line, and a file that cannot be read left as it is and
// never replaced.

#include "platform/consent/consent_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/log_sinks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_case_name.h"

namespace wardlux::testing {
namespace {

using platform::ConsentChoice;
using platform::ConsentFile;
using platform::ConsentRecord;
using platform::ConsentStatus;
using State = ConsentFile::State;

// Saves and loads consent records in a fresh temporary directory and compares the raw bytes on
// disk, the state Load reports and the lines in a captured log. The order of calls matters: what
// Load found decides whether a later Save writes plainly, first moves the old file aside, or
// refuses. The tests therefore use the same ConsentFile for both steps when that memory is under
// test, and a second one when the bytes alone must carry the record. Reading bytes from a file
// that is not there gives an empty string.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ConsentFileTest : public ::testing::Test {
 protected:
  // The sink is shared with the log, so the tests can still count its entries after handing it
  // over.
  ConsentFileTest() : capture_(std::make_shared<engine::CaptureLogSink>()) {
    log_.AddSink(capture_);
  }

  std::filesystem::path FilePath() const { return dir_.Path() / ConsentFile::kFileName; }
  // The stream is a temporary and closes at the end of the statement, so the bytes are on hand for
  // the next open.
  void Write(const std::string& bytes) const {
    std::ofstream(FilePath(), std::ios::binary) << bytes;
  }

  TempDir dir_;
  engine::Log log_;
  std::shared_ptr<engine::CaptureLogSink> capture_;
};

struct RecordCase {
  const char* name;
  ConsentRecord record;
  const char* bytes;
};

void PrintTo(const RecordCase& c, std::ostream* out) {
  *out << c.name;
}

// The base is already a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ConsentFileRecordTest : public ConsentFileTest,
                              public ::testing::WithParamInterface<RecordCase> {};

TEST_P(ConsentFileRecordTest, IsWrittenAsTheseBytesAndReadBack) {
  const RecordCase& c = GetParam();
  ConsentFile file(FilePath(), log_);
  ASSERT_TRUE(file.Save(c.record).Ok());
  EXPECT_EQ(Bytes(FilePath()), c.bytes);
  // The save must not leave its temporary file behind beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "consent.json.tmp"));

  // A new object reads the file, so the record has to come from disk and not from anything the
  // first object remembers.
  ConsentFile::Contents read = ConsentFile(FilePath(), log_).Load();
  EXPECT_EQ(read.state, State::kRead);
  EXPECT_EQ(read.record, c.record);
}

// Without a choice the member is left out altogether, not written as null. A choice can also stand
// beside "notRequired", so the status alone does not tell whether one exists.
INSTANTIATE_TEST_SUITE_P(
    Records, ConsentFileRecordTest,
    ::testing::Values(
        RecordCase{"unknown", {ConsentStatus::kUnknown, {}}, R"({"status":"unknown"})"},
        RecordCase{"required", {ConsentStatus::kRequired, {}}, R"({"status":"required"})"},
        RecordCase{"not required after an answer",
                   {ConsentStatus::kNotRequired, ConsentChoice::kConsent},
                   R"({"status":"notRequired","choice":"consent"})"},
        RecordCase{"obtained with consent",
                   {ConsentStatus::kObtained, ConsentChoice::kConsent},
                   R"({"status":"obtained","choice":"consent"})"},
        RecordCase{"obtained without consent",
                   {ConsentStatus::kObtained, ConsentChoice::kDoNotConsent},
                   R"({"status":"obtained","choice":"doNotConsent"})"}),
    [](const auto& info) { return TestCaseName(info.param.name); });

struct DamagedCase {
  const char* name;
  const char* bytes;
  // The start of the reason Load gives.
  const char* reason;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
  *out << c.name;
}

class ConsentFileDamagedTest : public ConsentFileTest,
                               public ::testing::WithParamInterface<DamagedCase> {};

// Load reports the damage, but the file is moved by the first Save after it. Until then the
// damaged bytes stay in place and no error is logged.
TEST_P(ConsentFileDamagedTest, ReadsAsUnknownAndIsKeptAsideOnceByTheNextSave) {
  const DamagedCase& c = GetParam();
  Write(c.bytes);
  ConsentFile file(FilePath(), log_);
  ConsentFile::Contents read = file.Load();
  EXPECT_EQ(read.state, State::kDamaged);
  EXPECT_EQ(read.record, ConsentRecord{});
  EXPECT_TRUE(read.reason.starts_with(c.reason)) << read.reason;
  // Reading alone changes nothing.
  EXPECT_EQ(Bytes(FilePath()), c.bytes);
  EXPECT_EQ(capture_->CountAt(engine::LogLevel::kError), 0u);

  ASSERT_TRUE(file.Save({ConsentStatus::kRequired, {}}).Ok());
  // The second save finds a good file written by the first. Were it moved aside as well, a copy
  // ending in ".unreadable.1" would appear, which the check below rules out.
  ASSERT_TRUE(file.Save({ConsentStatus::kObtained, ConsentChoice::kConsent}).Ok());
  EXPECT_EQ(Bytes(dir_.Path() / "consent.json.unreadable"), c.bytes);
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "consent.json.unreadable.1"));
  EXPECT_EQ(Bytes(FilePath()), R"({"status":"obtained","choice":"consent"})");
  // The line is built with the reason Load returned, so the log and the caller must give the same
  // one. The count of one after two saves shows that the error is not repeated.
  EXPECT_EQ(
      capture_->CountStartingWith(engine::LogLevel::kError,
                                  "The consent file " + FilePath().string() +
                                      " could not be read (" + read.reason + "); it is kept as "),
      1u);
}

// An empty reason accepts any wording, for the cases where the test does not pin the parser's own
// message.
INSTANTIATE_TEST_SUITE_P(
    Damaged, ConsentFileDamagedTest,
    ::testing::Values(DamagedCase{"not JSON", "{\"status\":", ""},
                      DamagedCase{"an array", "[]", ""},
                      DamagedCase{"no status", "{}", "status: not a consent status"},
                      DamagedCase{"an unknown status", R"({"status":"maybe"})",
                                  "status: not a consent status: \"maybe\""},
                      DamagedCase{"an unknown choice",
                                  R"({"status":"obtained","choice":"perhaps"})",
                                  "choice: not a consent choice: \"perhaps\""},
                      DamagedCase{"a status of the wrong type", R"({"status":3})", "status"}),
    [](const auto& info) { return TestCaseName(info.param.name); });

TEST_F(ConsentFileTest, MissingFileReadsAsUnknownWithoutAWord) {
  ConsentFile file(FilePath(), log_);
  ConsentFile::Contents read = file.Load();
  EXPECT_EQ(read.state, State::kMissing);
  EXPECT_EQ(read.record, ConsentRecord{});
  EXPECT_TRUE(file.MaySave());
  // A first run has no file, so this must not be logged at any level.
  EXPECT_EQ(capture_->Entries().size(), 0u);
}

TEST_F(ConsentFileTest, FileThatCannotBeReadIsNeitherMovedNorReplaced) {
  // A directory under the file's name exists but cannot be read as a file, which sets this case
  // apart from both a missing and a damaged one.
  std::filesystem::create_directory(FilePath());
  // The file inside would show if the directory had been emptied, moved or replaced.
  std::ofstream(FilePath() / "inside") << "kept";
  ConsentFile file(FilePath(), log_);
  ConsentFile::Contents read = file.Load();
  EXPECT_EQ(read.state, State::kCannotRead);
  EXPECT_EQ(read.record, ConsentRecord{});
  EXPECT_FALSE(read.reason.empty());
  EXPECT_FALSE(file.MaySave());

  // The save is refused because of what Load found earlier, and its message repeats that reason.
  // Nothing is kept aside either, since the contents were never seen.
  engine::Status saved = file.Save({ConsentStatus::kObtained, ConsentChoice::kConsent});
  ASSERT_FALSE(saved.Ok());
  EXPECT_EQ(saved.ErrorMessage(), "the consent file " + FilePath().string() +
                                      " could not be read (" + read.reason +
                                      ") and is not replaced in this run");
  EXPECT_TRUE(std::filesystem::is_directory(FilePath()));
  EXPECT_EQ(Bytes(FilePath() / "inside"), "kept");
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "consent.json.unreadable"));
}

}  // namespace
}  // namespace wardlux::testing
