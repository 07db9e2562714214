// Files of the served test folder.

#include "tests/tools/content_server/served_folder_test.h"

#include <fstream>

namespace wardlux::testing {

// Fills the content folder before each test with small files of known type, one large body and
// links that stay inside or lead outside. Client() then makes a new curl client for the running
// server on each call, owned by the caller.
ServedFolderTest::ServedFolderTest() {
  WriteFile(
      kFeedPath,
      R"([{"Name":"1234567890","IconUrl":"https://content.wardlux.com/apps/Wardlux/icons/shirts/1.png"}])");
  WriteFile(kIconPath, std::string("\x89PNG\r\n\x1a\n", 8) + "icon bytes");
  WriteFile(kPicturePath, "\xff\xd8\xff\xe0 picture bytes");
  WriteFile(kListPath,
            "https://content.wardlux.com/a.png\r\nhttps://content.wardlux.com/b.png\r\n");
  // The letters repeat every 26 bytes, so a byte's offset predicts it: the last, at 9999, is 9999
  // % 26 = 15, a 'p'.
  std::string large;
  for (int i = 0; i < 10000; ++i) {
    large += static_cast<char>('a' + i % 26);
  }
  WriteFile(kLargePath, large);
  std::ofstream(ScratchDir() / "outside.txt") << "secret outside the content folder";
  // Relative to the content folder, so outside.txt must sit in that folder's parent.
  std::filesystem::create_symlink("../outside.txt", ContentDir() / "escape.txt");
  std::filesystem::create_symlink(ScratchDir(), ContentDir() / "escape-dir");
  std::filesystem::create_symlink("apps/Wardlux/feeds/shirts.json", ContentDir() / "inside.json");
}

std::unique_ptr<CurlClient> ServedFolderTest::Client() {
  return std::make_unique<CurlClient>(Server().CaFile(), ConnectTo());
}

}  // namespace wardlux::testing
