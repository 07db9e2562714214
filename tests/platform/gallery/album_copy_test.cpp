// A save's copy into its album: the picture lands whole under its name,
// replacing one of the same name, with the folders made as needed; a name
// that could leave the pictures folder, a picture that cannot be read and
// an album that cannot be made or written are failures with a message,
// and nothing is written outside the album.

#include "platform/gallery/album_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

// Copies a small source picture with CopyIntoAlbum and checks both the returned SaveOutcome and
// what is then on the disk. The fixture writes the source but leaves the pictures folder unmade,
// so a first save has to make it. Everything lists the whole temporary tree, which lets a test
// compare it before and after a save. The members are public because the last test's table holds
// plain functions taking an AlbumCopyTest&, through which protected members could not be reached.
class AlbumCopyTest : public ::testing::Test {
 public:
  // EXPECT is used because the ASSERT macros return a value-less return and cannot stand in a
  // constructor. The paths below are already set when this body runs.
  AlbumCopyTest() {
    EXPECT_TRUE(engine::EnsureDirectory(data).Ok());
    EXPECT_TRUE(engine::WriteFileAtomically(source, std::string_view("\x89PNG picture")).Ok());
  }

  // Every path under the temporary folder, relative to it.
  std::vector<std::string> Everything() const {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
      paths.push_back(std::filesystem::relative(entry.path(), dir.Path()).string());
    // A directory iterator gives its entries in no particular order, so they are sorted to be
    // comparable.
    std::sort(paths.begin(), paths.end());
    return paths;
  }

  // Declared first because the paths below are built from it, and members are initialised in the
  // order of their declaration.
  TempDir dir;
  std::filesystem::path data = dir / "data";
  std::filesystem::path pictures = dir / "Pictures";
  std::filesystem::path source = data / "shirt_07.png";
};

TEST_F(AlbumCopyTest, ThePictureIsCopiedIntoTheAlbumMadeForIt) {
  const platform::SaveOutcome outcome =
      platform::CopyIntoAlbum(pictures, source, "My Outfits", "shirt_07.png");
  ASSERT_TRUE(outcome.success) << outcome.message;
  EXPECT_EQ(outcome.savedPath, (pictures / "My Outfits" / "shirt_07.png").string());
  EXPECT_TRUE(outcome.message.empty());
  // The leading byte 0x89 is not valid text in UTF-8, so the match also shows that the bytes pass
  // through unchanged.
  EXPECT_EQ(*engine::ReadTextFile(outcome.savedPath), "\x89PNG picture");
  // Capital letters sort before small ones, which puts Pictures ahead of data.
  EXPECT_EQ(Everything(), (std::vector<std::string>{"Pictures", "Pictures/My Outfits",
                                                    "Pictures/My Outfits/shirt_07.png", "data",
                                                    "data/shirt_07.png"}));
}

// The picture already there has 5000 bytes and the new one 12, so writing over the start of the
// old file without shortening it would leave a tail and fail the comparison.
TEST_F(AlbumCopyTest, APictureOfTheSameNameIsReplacedWhole) {
  ASSERT_TRUE(engine::EnsureDirectory(pictures / "My Outfits").Ok());
  ASSERT_TRUE(
      engine::WriteFileAtomically(pictures / "My Outfits" / "shirt_07.png", std::string(5000, 'o'))
          .Ok());
  ASSERT_TRUE(platform::CopyIntoAlbum(pictures, source, "My Outfits", "shirt_07.png").success);
  EXPECT_EQ(*engine::ReadTextFile(pictures / "My Outfits" / "shirt_07.png"), "\x89PNG picture");
  // No temporary file is left in the album.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures / "My Outfits"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(AlbumCopyTest, NamesThatCouldLeaveTheAlbumFailTheSave) {
  struct Case {
    const char* album;
    const char* fileName;
    const char* inMessage;
  };
  // One character more than the 255 that a name may have. The table keeps only a pointer to its
  // characters, so the string has to outlive the table.
  const std::string longName(256, 'a');
  const Case cases[] = {
      {"..", "x.png", "the album name \"..\""},
      {".", "x.png", "the album name \".\""},
      {"", "x.png", "the album name is empty"},
      {"../Elsewhere", "x.png", "separator"},
      {"/tmp/evil", "x.png", "separator"},
      {"My\\Outfits", "x.png", "separator"},
      {"My\nOutfits", "x.png", "control character"},
      {"My Outfits", "../../data/shirt_07.png", "the file name"},
      {"My Outfits", "..", "the file name \"..\""},
      {"My Outfits", "/etc/x.png", "separator"},
      {"My Outfits", "", "the file name is empty"},
      {"My Outfits", longName.c_str(), "255"},
  };
  // The pictures folder does not exist yet, so even an empty folder made for a refused name would
  // show up as a difference.
  const std::vector<std::string> before = Everything();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.album) + " / " + c.fileName);
    const platform::SaveOutcome outcome =
        platform::CopyIntoAlbum(pictures, source, c.album, c.fileName);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.savedPath.empty());
    // The expected text also tells which of the two names was refused, or for what reason.
    EXPECT_NE(outcome.message.find(c.inMessage), std::string::npos) << outcome.message;
  }
  EXPECT_EQ(Everything(), before);
  // From inside the album, ../../data/shirt_07.png leads back to the source itself, so its content
  // is checked as well as the list of paths.
  EXPECT_EQ(*engine::ReadTextFile(source), "\x89PNG picture");
}

TEST_F(AlbumCopyTest, WhatCannotBeReadMadeOrWrittenFailsTheSaveWithAMessage) {
  struct Case {
    const char* name;
    // Puts one obstacle in the way of the save. These functions capture nothing, so the fixture is
    // handed to them.
    void (*spoil)(AlbumCopyTest&);
    const char* inMessage;
  };
  const Case cases[] = {
      {"no picture", [](AlbumCopyTest& f) { std::filesystem::remove(f.source); }, "shirt_07.png"},
      {"a file where the pictures folder goes",
       [](AlbumCopyTest& f) {
         ASSERT_TRUE(engine::WriteFileAtomically(f.pictures, std::string_view("x")).Ok());
       },
       "Pictures"},
      {"a file where the album goes",
       [](AlbumCopyTest& f) {
         ASSERT_TRUE(engine::EnsureDirectory(f.pictures).Ok());
         ASSERT_TRUE(
             engine::WriteFileAtomically(f.pictures / "My Outfits", std::string_view("x")).Ok());
       },
       "My Outfits"},
      {"a folder where the picture goes",
       [](AlbumCopyTest& f) {
         ASSERT_TRUE(engine::EnsureDirectory(f.pictures / "My Outfits" / "shirt_07.png").Ok());
       },
       "shirt_07.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the same state. The case before may have left a file or a folder at
    // this path, and remove_all takes away either and accepts that nothing is there; the source is
    // written again because the first case deletes it.
    std::filesystem::remove_all(pictures);
    ASSERT_TRUE(engine::WriteFileAtomically(source, std::string_view("\x89PNG picture")).Ok());
    c.spoil(*this);
    const platform::SaveOutcome outcome =
        platform::CopyIntoAlbum(pictures, source, "My Outfits", "shirt_07.png");
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.savedPath.empty());
    EXPECT_TRUE(outcome.message.starts_with("cannot save shirt_07.png in the album My Outfits: "))
        << outcome.message;
    // The fixed start of the message already holds the file name at position 12 and the album name
    // at 38. Searching from 40 passes over both, so a match has to come from the reason that
    // follows.
    EXPECT_NE(outcome.message.find(c.inMessage, 40), std::string::npos) << outcome.message;
  }
  // A relative pictures folder would depend on the working directory, so it is refused as if there
  // were none.
  const platform::SaveOutcome relative =
      platform::CopyIntoAlbum("Pictures", source, "My Outfits", "shirt_07.png");
  EXPECT_FALSE(relative.success);
  EXPECT_NE(relative.message.find("no pictures folder"), std::string::npos) << relative.message;
}

}  // namespace
}  // namespace wardlux::testing
