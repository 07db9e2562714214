// Files of the served test folder.

#include "tests/tools/content_server/served_folder_test.h"

#include <fstream>
#include <sstream>

namespace wardlux::testing {

ServedFolderTest::ServedFolderTest() : contentDir_(scratch_.Path() / "content") {
  WriteFile(
      kFeedPath,
      R"([{"Name":"1234567890","IconUrl":"https://content.wardlux.com/apps/Wardlux/icons/shirts/1.png"}])");
  WriteFile(kIconPath, std::string("\x89PNG\r\n\x1a\n", 8) + "icon bytes");
  WriteFile(kPicturePath, "\xff\xd8\xff\xe0 picture bytes");
  WriteFile(kListPath,
            "https://content.wardlux.com/a.png\r\nhttps://content.wardlux.com/b.png\r\n");
  std::string large;
  for (int i = 0; i < 10000; ++i) {
    large += static_cast<char>('a' + i % 26);
  }
  WriteFile(kLargePath, large);
  std::ofstream(scratch_.Path() / "outside.txt") << "secret outside the content folder";
  std::filesystem::create_symlink("../outside.txt", contentDir_ / "escape.txt");
  std::filesystem::create_symlink(scratch_.Path(), contentDir_ / "escape-dir");
  std::filesystem::create_symlink("apps/Wardlux/feeds/shirts.json", contentDir_ / "inside.json");
}

ContentServerOptions ServedFolderTest::ServerOptions() const {
  ContentServerOptions options;
  options.contentDir = contentDir_;
  return options;
}

std::string ServedFolderTest::FileBytes(const std::string& requestPath) const {
  std::ifstream file(contentDir_ / requestPath.substr(1), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void ServedFolderTest::WriteFile(const std::string& requestPath, const std::string& bytes) const {
  std::filesystem::path path = contentDir_ / requestPath.substr(1);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::unique_ptr<CurlClient> ServedFolderTest::Client() {
  return std::make_unique<CurlClient>(Server().CaFile(), ConnectTo());
}

}  // namespace wardlux::testing
