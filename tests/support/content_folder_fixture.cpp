// The folder of the content folder fixture and its files.

#include "tests/support/content_folder_fixture.h"

#include <fstream>
#include <sstream>

namespace wardlux::testing {

// contentDir_ is built from scratch_.Path(), so scratch_ must stay declared before it in the
// class.
ContentFolderFixture::ContentFolderFixture() : contentDir_(scratch_.Path() / "content") {
  std::filesystem::create_directories(contentDir_);
}

tools::ContentServerOptions ContentFolderFixture::ServerOptions() const {
  tools::ContentServerOptions options;
  options.contentDir = contentDir_;
  return options;
}

std::string ContentFolderFixture::FileBytes(const std::string& requestPath) const {
  // substr(1) drops the leading '/', because joining an absolute path would replace contentDir_
  // altogether. An empty request path throws std::out_of_range, and a file that cannot be opened
  // reads as an empty string.
  std::ifstream file(contentDir_ / requestPath.substr(1), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void ContentFolderFixture::WriteFile(const std::string& requestPath,
                                     const std::string& bytes) const {
  std::filesystem::path path = contentDir_ / requestPath.substr(1);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace wardlux::testing
