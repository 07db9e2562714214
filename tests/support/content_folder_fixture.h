#pragma once
// The content server fixture on a folder each test writes for itself, so
// the test knows every byte it is served. The content folder lies inside a
// private scratch folder, which leaves room for files beside it that the
// server must not reach.

#include <filesystem>
#include <string>

#include "tests/support/content_server_fixture.h"
#include "tests/support/temp_dir.h"

namespace wardlux::testing {

class ContentFolderFixture : public ContentServerFixture {
 protected:
  ContentFolderFixture();

  tools::ContentServerOptions ServerOptions() const override;

  const std::filesystem::path& ScratchDir() const { return scratch_.Path(); }
  const std::filesystem::path& ContentDir() const { return contentDir_; }
  // The bytes of the file served at a request path ("/feeds/a.json").
  std::string FileBytes(const std::string& requestPath) const;
  // Writes the file served at a request path, with the folders it needs.
  void WriteFile(const std::string& requestPath, const std::string& bytes) const;

 private:
  TempDir scratch_;
  std::filesystem::path contentDir_;
};

}  // namespace wardlux::testing
