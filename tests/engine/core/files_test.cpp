// Atomic whole-file writes: a failed write leaves the old file intact and
// no temporary file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

TEST(Files, WriteReplacesTheWholeFile) {
  TempDir dir;
  auto path = dir / "savedGames.json";
  ASSERT_TRUE(
      engine::WriteFileAtomically(path, std::string_view("a much longer first version")).Ok());
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("short")).Ok());
  EXPECT_EQ(*engine::ReadTextFile(path), "short");
  EXPECT_FALSE(std::filesystem::exists(dir / "savedGames.json.tmp"));
}

TEST(Files, AWriteThatFailsHalfWayKeepsTheOldFile) {
  TempDir dir;
  auto path = dir / "savedGames.json";
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("old list")).Ok());

  // The write stops part of the way through, as on a full disk.
  engine::Status written;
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
  std::filesystem::create_directory(dir / "savedGames.json.tmp");
  EXPECT_FALSE(engine::WriteFileAtomically(path, std::string_view("new")).Ok());
  EXPECT_EQ(*engine::ReadTextFile(path), "old");
}

TEST(Files, MoveAsideFindsAFreeName) {
  TempDir dir;
  auto path = dir / "f";
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("1")).Ok());
  auto first = engine::MoveAside(path, "bad");
  ASSERT_TRUE(first.Ok());
  EXPECT_EQ(*first, dir / "f.bad");
  ASSERT_TRUE(engine::WriteFileAtomically(path, std::string_view("2")).Ok());
  auto second = engine::MoveAside(path, "bad");
  ASSERT_TRUE(second.Ok());
  EXPECT_EQ(*second, dir / "f.bad.1");
  EXPECT_FALSE(engine::FileExists(path));
  EXPECT_FALSE(engine::MoveAside(path, "bad").Ok());
}

TEST(Files, ReadingAMissingFileIsAnErrorNamingIt) {
  TempDir dir;
  auto missing = engine::ReadTextFile(dir / "nothing.json");
  ASSERT_FALSE(missing.Ok());
  EXPECT_NE(missing.ErrorMessage().find("nothing.json"), std::string::npos);
}

}  // namespace
}  // namespace wardlux::testing
