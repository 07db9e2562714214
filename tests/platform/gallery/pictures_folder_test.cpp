// The pictures folder: --pictures-dir first, then XDG_PICTURES_DIR of the
// user's user-dirs.dirs with its $HOME, then ~/Pictures; values of a form
// the file does not use are passed over.

#include "platform/gallery/pictures_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/files.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {
namespace {

using platform::PicturesDirFromUserDirs;

// Checks how the pictures folder is found, in two stages. A table of texts goes straight to
// PicturesDirFromUserDirs, which gives a folder or nothing. The fixture further down writes real
// user-dirs.dirs files under a temporary folder and calls ResolvePicturesFolder, whose three
// values are the option, the config folder and the home folder, in that order.
struct UserDirsCase {
  const char* name;
  const char* text;
  // Holds nothing where no line of the text gives a usable folder, which is not the same as an
  // entry naming the home folder.
  std::optional<std::filesystem::path> pictures;
};

// A usable value stands in double quotes and begins with a slash or $HOME. Blanks around the name,
// the equals sign and the value are accepted, as is a carriage return at the end, and a backslash
// keeps the quote or backslash after it. A later usable line replaces an earlier one, while an
// unusable one leaves it: after $HOME/Kept, the relative Pictures changes nothing.
TEST(PicturesFolderTest, TheUserDirsFileNamesThePicturesFolder) {
  // In the case with two slashes, what follows $HOME is //Bilder/. Joined to the home folder as a
  // path of its own it would count as absolute and replace it, so the expected result is
  // /home/ana/Bilder/.
  const UserDirsCase cases[] = {
      {"as xdg-user-dirs writes it",
       "# This file is written by xdg-user-dirs-update\n"
       "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n",
       "/home/ana/Pictures"},
      {"an absolute folder", "XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
      {"escapes and blanks", "  XDG_PICTURES_DIR = \"$HOME/My \\\"Pics\\\" \\\\ 2\"  \r\n",
       "/home/ana/My \"Pics\" \\ 2"},
      {"the home folder itself", "XDG_PICTURES_DIR=\"$HOME\"", "/home/ana"},
      {"slashes after $HOME stay below it", "XDG_PICTURES_DIR=\"$HOME//Bilder/\"",
       "/home/ana/Bilder/"},
      {"the last line counts", "XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"",
       "/home/ana/New"},
      {"a relative value is passed over",
       "XDG_PICTURES_DIR=\"$HOME/Kept\"\nXDG_PICTURES_DIR=\"Pictures\"", "/home/ana/Kept"},
      {"only pictures", "XDG_PICTURES_DIRS=\"/x\"\nXDG_MUSIC_DIR=\"$HOME/Music\"", std::nullopt},
      {"a comment", "#XDG_PICTURES_DIR=\"/x\"", std::nullopt},
      {"no quotes", "XDG_PICTURES_DIR=/x", std::nullopt},
      {"an unfinished quote", "XDG_PICTURES_DIR=\"/x", std::nullopt},
      {"text after the quote", "XDG_PICTURES_DIR=\"/x\" \"/y\"", std::nullopt},
      {"other variables", "XDG_PICTURES_DIR=\"$USER/Pictures\"", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const UserDirsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The home folder is passed in, so the result does not depend on the account that runs the
    // test.
    EXPECT_EQ(PicturesDirFromUserDirs(c.text, "/home/ana"), c.pictures);
  }
  // Without a home folder $HOME means nothing.
  EXPECT_EQ(PicturesDirFromUserDirs("XDG_PICTURES_DIR=\"$HOME/Pictures\"", ""), std::nullopt);
  EXPECT_EQ(PicturesDirFromUserDirs("XDG_PICTURES_DIR=\"/p\"", ""), std::filesystem::path("/p"));
}

class PicturesFolderFilesTest : public ::testing::Test {
 protected:
  // Makes the config folder when needed and replaces a file written earlier, so a test can change
  // the entry between two calls.
  void WriteUserDirs(const std::filesystem::path& config, std::string_view text) {
    ASSERT_TRUE(engine::EnsureDirectory(config).Ok());
    ASSERT_TRUE(engine::WriteFileAtomically(config / "user-dirs.dirs", text).Ok());
  }
  // This gives the path alone. The folder comes into being when WriteUserDirs makes .config below
  // it, so the first call in the next test runs without one.
  std::string Home() const { return (dir / "home").string(); }

  TempDir dir;
};

// Files written in earlier steps stay in place, so each result shows which source wins while the
// others are still there.
TEST_F(PicturesFolderFilesTest, TheOptionComesFirstThenTheUserDirsThenPictures) {
  const std::string home = Home();
  // No file: ~/Pictures.
  EXPECT_EQ(*platform::ResolvePicturesFolder({"", "", home}), dir / "home" / "Pictures");

  // The default config folder's file.
  WriteUserDirs(dir / "home" / ".config", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(*platform::ResolvePicturesFolder({"", "", home}), dir / "home" / "Bilder");

  // XDG_CONFIG_HOME's file instead, when it is absolute.
  const std::string config = (dir / "config").string();
  WriteUserDirs(dir / "config", "XDG_PICTURES_DIR=\"/srv/photos\"\n");
  EXPECT_EQ(*platform::ResolvePicturesFolder({"", config, home}), "/srv/photos");
  // A relative config folder is passed over, and the file under the home folder's .config, still
  // naming Bilder, is used again.
  EXPECT_EQ(*platform::ResolvePicturesFolder({"", "relative/config", home}),
            dir / "home" / "Bilder");
  // A file without the entry falls back to ~/Pictures.
  WriteUserDirs(dir / "config", "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
  // The file in .config still names Bilder, yet the answer is Pictures: once the config folder is
  // given, the default one is not consulted as a second choice.
  EXPECT_EQ(*platform::ResolvePicturesFolder({"", config, home}), dir / "home" / "Pictures");

  // The option wins over all of it and is made absolute.
  const std::string chosen = (dir / "chosen").string();
  EXPECT_EQ(*platform::ResolvePicturesFolder({chosen, config, home}), dir / "chosen");
  // The path is taken from the working directory and its ".." is resolved, although no folder
  // named rel was made.
  EXPECT_EQ(*platform::ResolvePicturesFolder({"rel/../pics", config, home}),
            std::filesystem::current_path() / "pics");
}

TEST_F(PicturesFolderFilesTest, WithoutAHomeOnlyTheOptionOrAnAbsoluteEntryWill) {
  auto none = platform::ResolvePicturesFolder({"", "", ""});
  ASSERT_FALSE(none.Ok());
  // The message has to name HOME, so that the user can tell which setting is missing.
  EXPECT_NE(none.ErrorMessage().find("HOME"), std::string::npos) << none.ErrorMessage();
  WriteUserDirs(dir / "config", "XDG_PICTURES_DIR=\"/srv/photos\"\n");
  // This entry is absolute and needs no home folder; one beginning with $HOME would be of no use
  // here.
  EXPECT_EQ(*platform::ResolvePicturesFolder({"", (dir / "config").string(), ""}), "/srv/photos");
  EXPECT_EQ(*platform::ResolvePicturesFolder({"/given", "", ""}), "/given");
}

}  // namespace
}  // namespace wardlux::testing
