#pragma once
// The content folder fixture with what the server's tests are served: a feed, an icon, a
// picture, a text list, a large body for the faults, a file outside the
// folder and symbolic links pointing inside and outside.

#include <filesystem>
#include <string>

#include "tests/support/content_folder_fixture.h"
#include "tests/tools/content_server/curl_client.h"

namespace wardlux::testing {

inline constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";
inline constexpr const char* kIconPath = "/apps/Wardlux/icons/shirts/1.png";
inline constexpr const char* kPicturePath = "/pictures/photo.jpg";
inline constexpr const char* kListPath = "/lists/random.txt";
// 10 000 bytes, for the faults that cut or pace a body.
inline constexpr const char* kLargePath = "/large.bin";

class ServedFolderTest : public ContentFolderFixture {
 protected:
  ServedFolderTest();

  // A client that trusts the server's CA and maps both host names to it.
  std::unique_ptr<CurlClient> Client();
};

}  // namespace wardlux::testing
