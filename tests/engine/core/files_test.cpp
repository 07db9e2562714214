// Atomic whole-file writes: a failed write leaves the old file intact and
// no temporary file behind. Whole-file reads report every failure as an
// error naming the file, never by throwing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/read_faults.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

// The first text has 27 characters and the second 5, so writing over the old bytes without
// replacing the file would leave a tail behind "short".
TEST(Files, WriteReplacesTheWholeFile) {
  TempDir dir;
  auto path = dir / "savedGames.json";
  ASSERT_TRUE(
      engine::WriteFileAtomically(path, std::string_view("a much longer first version")).Ok());
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("short")).Ok());
  EXPECT_EQ(*engine::ReadTextFile(path), "short");
  // The temporary file stands beside the target under the same name with ".tmp" added.
  EXPECT_FALSE(std::filesystem::exists(dir / "savedGames.json.tmp"));
}

TEST(Files, AWriteThatFailsHalfWayKeepsTheOldFile) {
  TempDir dir;
  auto path = dir / "savedGames.json";
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("old list")).Ok());

  // The write stops part of the way through, as on a full disk.
  engine::Status written;
  // A limit of 4 against 1000 characters makes the write itself fail, after the temporary file
  // could be opened. The status lives outside the lambda so that it can be checked once the call
  // has returned.
  WithFileSizeLimit(4,
                    [&] { written = engine::WriteFileAtomically(path, std::string(1000, 'x')); });

  EXPECT_FALSE(written.Ok());
  EXPECT_NE(written.ErrorMessage().find("cannot write"), std::string::npos);
  EXPECT_EQ(*engine::ReadTextFile(path), "old list");
  EXPECT_FALSE(std::filesystem::exists(dir / "savedGames.json.tmp"));
}

TEST(Files, ATemporaryFileThatCannotBeMadeIsAnError) {
  TempDir dir;
  auto path = dir / "savedGames.json";
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("old")).Ok());
  // A folder that already has the temporary's name keeps a file from being opened there, so the
  // write fails before the target is touched.
  std::filesystem::create_directory(dir / "savedGames.json.tmp");
  EXPECT_FALSE(engine::WriteFileAtomically(path, std::string_view("new")).Ok());
  EXPECT_EQ(*engine::ReadTextFile(path), "old");
}

TEST(Files, AppendsAddLinesAfterWhatIsThere) {
  TempDir dir;
  auto path = dir / "events.jsonl";
  // No file exists yet, so the first append also has to make it.
  ASSERT_TRUE(engine::AppendLinesToFile(path, "one\n").Ok());
  ASSERT_TRUE(engine::AppendLinesToFile(path, "two\nthree\n").Ok());
  EXPECT_EQ(*engine::ReadTextFile(path), "one\ntwo\nthree\n");
}

TEST(Files, AnAppendAfterAnUnfinishedLineStartsALineOfItsOwn) {
  TempDir dir;
  auto path = dir / "events.jsonl";
  // "hal" has no line break after it, as if an earlier append had been cut off. The next append
  // must supply the missing break, or the two would join as "halnext".
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("whole\nhal")).Ok());
  ASSERT_TRUE(engine::AppendLinesToFile(path, "next\n").Ok());
  EXPECT_EQ(*engine::ReadTextFile(path), "whole\nhal\nnext\n");
}

TEST(Files, AnAppendThatFailsIsAnErrorAndKeepsWhatWasThere) {
  TempDir dir;
  auto path = dir / "events.jsonl";
  ASSERT_TRUE(engine::AppendLinesToFile(path, "kept\n").Ok());
  engine::Status appended;
  // The five bytes of "kept\n" fit under the limit of 8, but the hundred more do not.
  WithFileSizeLimit(8, [&] { appended = engine::AppendLinesToFile(path, std::string(100, 'x')); });
  EXPECT_FALSE(appended.Ok());
  EXPECT_NE(appended.ErrorMessage().find("cannot write " + path.string()), std::string::npos)
      << appended.ErrorMessage();
  // Only the beginning is compared, because some of the x's may have reached the file before the
  // append failed.
  EXPECT_TRUE(engine::ReadTextFile(path)->starts_with("kept\n"));
  // The cut-off line does not swallow the next one.
  ASSERT_TRUE(engine::AppendLinesToFile(path, "later\n").Ok());
  // The break in front of "later" shows that it starts a line of its own, whatever was left before
  // it.
  EXPECT_TRUE(engine::ReadTextFile(path)->ends_with("\nlater\n"));

  // A folder cannot be opened for appending, so this fails without any size limit.
  std::filesystem::create_directory(dir / "folder");
  EXPECT_FALSE(engine::AppendLinesToFile(dir / "folder", "x\n").Ok());
}

TEST(Files, MoveAsideFindsAFreeName) {
  TempDir dir;
  auto path = dir / "f";
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("1")).Ok());
  auto first = engine::MoveAside(path, "bad");
  ASSERT_TRUE(first.Ok());
  EXPECT_EQ(*first, dir / "f.bad");
  // The file is made again so that there is something to move while "f.bad" is already taken; the
  // next free name adds a number, starting at 1.
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("2")).Ok());
  auto second = engine::MoveAside(path, "bad");
  ASSERT_TRUE(second.Ok());
  EXPECT_EQ(*second, dir / "f.bad.1");
  EXPECT_FALSE(engine::FileExists(path));
  // Both earlier moves emptied the path, and moving a file that is not there is an error.
  EXPECT_FALSE(engine::MoveAside(path, "bad").Ok());
}

TEST(Files, ReadingAMissingFileIsAnErrorNamingIt) {
  TempDir dir;
  auto missing = engine::ReadTextFile(dir / "nothing.json");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("nothing.json"), std::string::npos);
}

// Each entry of ReadFaults() becomes one run of the test below, so a new fault added there is
// covered without a change here.
class FilesReadFault : public ::testing::TestWithParam<ReadFault> {};

// The fault is placed at the path first, then the text and the binary read both run under it. An
// exception from either would fail the test, since nothing here catches one.
TEST_P(FilesReadFault, IsAnErrorNamingTheFileAndNothingIsThrown) {
  const ReadFault& fault = GetParam();
  TempDir dir;
  const std::filesystem::path path = dir / "savedGames.json";
  fault.place(path);
  // A file that cannot be read must not pass for a missing one, or a caller could take it for a
  // fresh start.
  EXPECT_FALSE(engine::NothingAt(path));
  // What each read gave: none when it read the file.
  std::optional<std::string> textError;
  std::optional<std::string> bytesError;
  auto read = [&] {
    if (auto text = engine::ReadTextFile(path); !text.Ok())
      textError = text.ErrorMessage();
    if (auto bytes = engine::ReadBinaryFile(path); !bytes.Ok())
      bytesError = bytes.ErrorMessage();
  };
  // Some faults hold only while the reads run, so they bring a wrapper that calls the reads; the
  // others need nothing beyond what was placed.
  if (fault.around) {
    fault.around(read);
  } else {
    read();
  }
  // This has to be an ASSERT, because the lines below dereference the optional.
  ASSERT_TRUE(textError);
  EXPECT_TRUE(textError->starts_with("cannot ")) << *textError;
  EXPECT_NE(textError->find(path.string()), std::string::npos) << *textError;
  // Comparing the optionals also requires that the binary read failed, with the very same message.
  EXPECT_EQ(bytesError, textError);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique,
// so each fault's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Faults, FilesReadFault, ::testing::ValuesIn(ReadFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Files, StaleTemporariesOfOurOwnNamesAreRemovedAndNothingElse) {
  TempDir dir;
  const std::vector<std::string> ours = {"savedGames.json.tmp", "preferences.txt.tmp",
                                         "SavedRobloxTemplate.png.tmp", "a b.png.tmp"};
  // Each of these misses the pattern in some way: the ending is absent, is not last, is in
  // capitals, or has no name in front of it.
  const std::vector<std::string> others = {
      "savedGames.json", "notes.txt", "a.tmp.old", ".tmp", "tmp", "savedGames.json.TMP"};
  // These must be written before our own names. Writing "savedGames.json" passes through
  // "savedGames.json.tmp", so in the other order it would overwrite that file and rename it away.
  for (const std::string& name : others)
    ASSERT_TRUE(engine::WriteFileAtomically(dir / name, std::string_view("keep")).Ok());
  for (const std::string& name : ours)
    ASSERT_TRUE(engine::WriteFileAtomically(dir / name, std::string_view("half")).Ok());
  // Not files of ours either: a folder, a link and what is inside a folder.
  std::filesystem::create_directories(dir / "folder.tmp");
  // The inner file's name does match, so its survival shows that the removal does not go down into
  // folders.
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "folder.tmp" / "inside.tmp", std::string_view("keep"))
          .Ok());
  std::filesystem::create_symlink(dir / "notes.txt", dir / "link.tmp");

  auto removed = engine::RemoveStaleTemporaries(dir.Path());
  ASSERT_TRUE(removed.Ok()) << removed.ErrorMessage();
  std::vector<std::string> names;
  for (const std::filesystem::path& path : *removed)
    names.push_back(path.filename().string());
  // A directory is listed in no fixed order, so both lists are sorted before they are compared.
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = ours;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  for (const std::string& name : ours)
    EXPECT_TRUE(engine::NothingAt(dir / name)) << name;
  for (const std::string& name : others)
    EXPECT_EQ(*engine::ReadTextFile(dir / name), "keep") << name;
  EXPECT_EQ(*engine::ReadTextFile(dir / "folder.tmp" / "inside.tmp"), "keep");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.tmp"));

  // A second run with nothing left to remove succeeds with an empty list, whereas a folder that
  // does not exist is an error.
  EXPECT_TRUE(engine::RemoveStaleTemporaries(dir.Path())->empty());
  EXPECT_FALSE(engine::RemoveStaleTemporaries(dir / "none").Ok());
}

TEST(Files, NothingAtIsTrueOnlyWhenNothingIsThere) {
  TempDir dir;
  EXPECT_TRUE(engine::NothingAt(dir / "none"));
  EXPECT_TRUE(engine::NothingAt(dir / "none" / "deeper"));
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "file", std::string_view("x")).Ok());
  EXPECT_FALSE(engine::NothingAt(dir / "file"));
  // Nothing can exist below a plain file, so such a path counts as empty and not as a failed look.
  EXPECT_TRUE(engine::NothingAt(dir / "file" / "below"));
  std::filesystem::create_directory(dir / "folder");
  EXPECT_FALSE(engine::NothingAt(dir / "folder"));
}

TEST(Files, ReadsGiveTheWholeFileByteForByte) {
  TempDir dir;
  std::string big(100000, '\0');
  // Since 7 is odd, i * 7 cut to one byte runs through all 256 values before it repeats: i = 37
  // gives 259, stored as 3. Zero bytes, line breaks and bytes above 127 are all in the file.
  for (std::size_t i = 0; i < big.size(); ++i)
    big[i] = static_cast<char>(i * 7);
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "big", big).Ok());
  EXPECT_EQ(*engine::ReadTextFile(dir / "big"), big);
  EXPECT_EQ(*engine::ReadBinaryFile(dir / "big"),
            std::vector<std::uint8_t>(big.begin(), big.end()));
  // An empty file reads as an empty text, not as an error.
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "empty", std::string_view()).Ok());
  EXPECT_EQ(*engine::ReadTextFile(dir / "empty"), "");
}

TEST(Files, ReadsWithALimitRefuseLargerFilesAndEndlessStreams) {
  TempDir dir;
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "ten", std::string(10, 'x')).Ok());
  // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9.
  EXPECT_EQ(*engine::ReadTextFile(dir / "ten", 10), std::string(10, 'x'));
  EXPECT_EQ(engine::ReadBinaryFile(dir / "ten", 10)->size(), 10u);
  auto over = engine::ReadTextFile(dir / "ten", 9);
  ASSERT_FALSE(over.Ok());
  EXPECT_EQ(over.ErrorMessage(), (dir / "ten").string() + ": 10 bytes, more than 9");
  EXPECT_EQ(engine::ReadBinaryFile(dir / "ten", 9).ErrorMessage(), over.ErrorMessage());

  // A sparse file of a terabyte is refused by its size, without reading.
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "huge", std::string_view("x")).Ok());
  // The shift needs the wide type, since 1 << 40 does not fit an int. It gives the 1099511627776
  // in the message below, and 1 << 20 gives the 1048576.
  std::filesystem::resize_file(dir / "huge", std::uintmax_t{1} << 40);
  auto huge = engine::ReadBinaryFile(dir / "huge", 1 << 20);
  ASSERT_FALSE(huge.Ok());
  EXPECT_NE(huge.ErrorMessage().find("1099511627776 bytes, more than 1048576"), std::string::npos);

  // A stream with no size and no end stops at the limit.
  auto endless = engine::ReadBinaryFile("/dev/zero", 100000);
  ASSERT_FALSE(endless.Ok());
  // No total is named here, unlike for a file whose size is known before reading.
  EXPECT_EQ(endless.ErrorMessage(), "/dev/zero: more than 100000 bytes");
}

TEST(Files, AnUnflushedWriteIsStillWholeAndLeavesNoTemporary) {
  TempDir dir;
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "file", std::string_view("old")).Ok());
  const std::string text = "new contents";
  // The span only views the characters of text, which must therefore outlive the write.
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "file", bytes, engine::FileDurability::kUnflushed).Ok());
  EXPECT_EQ(*engine::ReadTextFile(dir / "file"), text);
  EXPECT_FALSE(engine::FileExists(engine::TemporaryPathOf(dir / "file")));
  // A folder in the way is an error, as for a flushed write.
  std::filesystem::create_directory(dir / "folder");
  // The temporary can be written here, but it cannot take the place of a folder, so the failure
  // comes late and the temporary still has to be cleared away.
  EXPECT_FALSE(
      engine::WriteFileAtomically(dir / "folder", bytes, engine::FileDurability::kUnflushed).Ok());
  EXPECT_FALSE(engine::FileExists(engine::TemporaryPathOf(dir / "folder")));
}

}  // namespace
}  // namespace wardlux::testing
