#pragma once
// The content folder fixture with what the network tests fetch, and clients
// set up to trust the server's CA and reach both host names. The folder
// holds a feed, a 3 x 2 PNG with known pixels, bytes that are no
// picture, and bodies just at and just over the size limit the tests give
// their clients.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/net/http_client.h"
#include "tests/support/content_folder_fixture.h"

namespace wardlux::testing {

// Failure kinds by name in test messages.
inline void PrintTo(engine::HttpFailure failure, std::ostream* out) {
  *out << engine::HttpFailureName(failure);
}

}  // namespace wardlux::testing

namespace wardlux::testing {

inline constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";
inline constexpr const char* kFeedText =
    R"([{"Name":"1234567890","IconUrl":"https://content.wardlux.com/icons/1.png"}])";
inline constexpr const char* kPicturePath = "/icons/1.png";
inline constexpr const char* kNotAPicturePath = "/icons/broken.png";
// The size limit of LimitedSettings(), and files of exactly that size and
// one byte over it.
inline constexpr std::uint64_t kTestBodyLimit = 4096;
inline constexpr const char* kAtLimitPath = "/bodies/at-limit.bin";
inline constexpr const char* kOverLimitPath = "/bodies/over-limit.bin";
// 20 000 bytes, long enough to stay in flight under a slow rule.
inline constexpr const char* kLongPath = "/bodies/long.bin";

class NetServerTest : public ContentFolderFixture {
 protected:
  NetServerTest();

  // ClientSettings() with a body limit of kTestBodyLimit bytes.
  engine::HttpClientSettings LimitedSettings();
  std::unique_ptr<engine::HttpClient> MakeClient() {
    return std::make_unique<engine::HttpClient>(ClientSettings());
  }

  // Sets one fault rule; the test fails when the server refuses it.
  void SetRule(const tools::FaultRule& rule);
};

// Polls once a frame (a millisecond apart, so the loop does not spin) until
// the request is done or the frame budget is used up; returns whether it is
// done. The budget is generous: frames follow real network time here.
bool PollUntilDone(engine::HttpClient& client, const engine::HttpRequest& request,
                   int maxFrames = 20000);

// A rule for `path` on any host with `action`.
tools::FaultRule RuleFor(const std::string& path, tools::FaultAction action);

}  // namespace wardlux::testing
