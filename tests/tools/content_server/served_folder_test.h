#pragma once
// The content server fixture on a small folder made for each test, so the
// server's tests know every byte they are served: a feed, an icon, a
// picture, a text list, a large body for the faults, a file outside the
// folder and symbolic links pointing inside and outside.

#include <filesystem>
#include <string>

#include "tests/support/content_server_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/content_server/curl_client.h"

namespace wardlux::testing {

inline constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";
inline constexpr const char* kIconPath = "/apps/Wardlux/icons/shirts/1.png";
inline constexpr const char* kPicturePath = "/pictures/photo.jpg";
inline constexpr const char* kListPath = "/lists/random.txt";
// 10 000 bytes, for the faults that cut or pace a body.
inline constexpr const char* kLargePath = "/large.bin";

class ServedFolderTest : public ContentServerFixture {
 protected:
  ServedFolderTest();

  ContentServerOptions ServerOptions() const override;

  const std::filesystem::path& ContentDir() const { return contentDir_; }
  // The bytes of a file under the content folder.
  std::string FileBytes(const std::string& requestPath) const;
  void WriteFile(const std::string& requestPath, const std::string& bytes) const;

  // A client that trusts the server's CA and maps both host names to it.
  std::unique_ptr<CurlClient> Client();

 private:
  TempDir scratch_;
  std::filesystem::path contentDir_;
};

}  // namespace wardlux::testing
