// The generator and the committed assets/editor/ folder: the same output
// on every run, a committed folder that matches it (pictures pixel for
// pixel, since their bytes depend on the compressor's version; text byte
// for byte), and a writer that replaces its own earlier output but no
// other folder.

#include "tools/editor_assets/editor_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "engine/media/picture_decoder.h"
#include "tests/support/file_tree.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/editor_assets/editor_assets_expectations.h"

namespace wardlux::testing {
namespace {

// A failed decode is recorded as a non-fatal failure and gives back null, so the test runs on and
// callers must check the pointer before using it.
engine::TexturePtr Decoded(const std::string& bytes) {
  auto picture = engine::DecodePicture(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(picture.Ok()) << picture.ErrorMessage();
  return picture ? *picture : nullptr;
}

// Runs the generator once for the whole suite and keeps its output as a map from path to bytes,
// which the tests only read. The map is allocated before the generator is called, so it exists
// even if the assertion in the set-up returns early.
class EditorAssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    generated_ = new std::map<std::string, std::string>();
    auto files = tools::MakeEditorAssets();
    ASSERT_TRUE(files.Ok()) << files.ErrorMessage();
    for (const tools::ContentFile& file : *files)
      (*generated_)[file.path] = std::string(file.bytes.begin(), file.bytes.end());
  }
  static void TearDownTestSuite() { delete generated_; }

  static std::map<std::string, std::string>* generated_;
};

std::map<std::string, std::string>* EditorAssetsTest::generated_ = nullptr;

TEST_F(EditorAssetsTest, GeneratingAgainGivesTheSameFiles) {
  auto again = tools::MakeEditorAssets();
  ASSERT_TRUE(again.Ok()) << again.ErrorMessage();
  // A path listed twice would collapse into one map entry, so this count also catches duplicates,
  // not just added or dropped files.
  ASSERT_EQ(again->size(), generated_->size());
  for (const tools::ContentFile& file : *again) {
    ASSERT_TRUE(generated_->count(file.path)) << file.path;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files' raw bytes on failure.
    EXPECT_TRUE(generated_->at(file.path) == std::string(file.bytes.begin(), file.bytes.end()))
        << file.path << " differs between runs";
  }
}

TEST_F(EditorAssetsTest, CommittedFolderMatchesTheGenerator) {
  const std::map<std::string, std::string> committed = FileTree(EditorAssetsDir());
  std::set<std::string> committedPaths;
  std::set<std::string> generatedPaths;
  for (const auto& [path, bytes] : committed)
    committedPaths.insert(path);
  for (const auto& [path, bytes] : *generated_)
    generatedPaths.insert(path);
  // Must come before the loop: once the two sets are equal, committed.at(path) below cannot throw
  // for a path that only the generator has.
  ASSERT_EQ(committedPaths, generatedPaths) << "assets/editor/ is out of date: run "
                                               "wardlux-make-editor-assets";
  for (const auto& [path, bytes] : *generated_) {
    SCOPED_TRACE(path);
    if (path.ends_with(".png")) {
      engine::TexturePtr made = Decoded(bytes);
      engine::TexturePtr kept = Decoded(committed.at(path));
      ASSERT_TRUE(made && kept);
      // Both sizes are checked before the pixels because the pixel list alone does not fix the
      // shape: 128 x 512 and 256 x 256 both hold 65536 pixels.
      ASSERT_EQ(kept->Width(), made->Width());
      ASSERT_EQ(kept->Height(), made->Height());
      EXPECT_TRUE(std::ranges::equal(kept->Pixels(), made->Pixels()))
          << "out of date: run wardlux-make-editor-assets";
    } else {
      EXPECT_EQ(committed.at(path), bytes) << "out of date: run wardlux-make-editor-assets";
    }
  }
}

TEST_F(EditorAssetsTest, StaysSmall) {
  std::size_t total = 0;
  for (const auto& [path, bytes] : *generated_)
    total += bytes.size();
  // The limit is 524288 bytes, summed over the files as encoded, not over their decoded pixels.
  EXPECT_LT(total, 512u * 1024);
}

TEST(EditorAssetsWriteTest, ReplacesEarlierOutputAndRefusesOtherFolders) {
  TempDir scratch;
  const std::filesystem::path folder = scratch.Path() / "editor";
  ASSERT_TRUE(tools::WriteEditorAssets(folder).Ok());
  EXPECT_TRUE(std::filesystem::exists(folder / "template_mask.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "textures" / "denim.png"));
  // The temporary stream closes at the end of this statement, so the stale file is complete on
  // disk before the second write has to remove it.
  std::ofstream(folder / "textures" / "stale.png") << "old";
  ASSERT_TRUE(tools::WriteEditorAssets(folder).Ok());
  EXPECT_FALSE(std::filesystem::exists(folder / "textures" / "stale.png"));

  const std::filesystem::path other = scratch.Path() / "other";
  std::filesystem::create_directories(other);
  std::ofstream(other / "notes.txt") << "mine";
  // A folder holding only a foreign file must be refused before anything changes: the note keeps
  // its text and no template appears beside it.
  engine::Status refused = tools::WriteEditorAssets(other);
  EXPECT_FALSE(refused.Ok());
  EXPECT_EQ(ReadFileBytes(other / "notes.txt"), "mine");
  EXPECT_FALSE(std::filesystem::exists(other / "template.png"));
}

}  // namespace
}  // namespace wardlux::testing
