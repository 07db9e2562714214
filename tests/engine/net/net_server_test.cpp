// The served folder and client settings of the network tests.

#include "tests/engine/net/net_server_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/media/png_encoder.h"
#include "tests/engine/net/test_picture.h"

namespace wardlux::testing {
namespace {

// Fills the content folder in the fixture's constructor, so the files exist before SetUp runs, and
// supplies the polling and rule helpers of the tests. Filler bodies repeat the alphabet, with byte
// 26 being 'a' again.
std::string Filler(std::uint64_t size) {
  std::string bytes;
  bytes.reserve(size);
  for (std::uint64_t i = 0; i < size; ++i)
    bytes += static_cast<char>('a' + i % 26);
  return bytes;
}

}  // namespace

NetServerTest::NetServerTest() {
  WriteFile(kFeedPath, kFeedText);
  std::vector<std::uint8_t> png = engine::EncodePng(*TestPicture()).Value();
  WriteFile(kPicturePath, std::string(png.begin(), png.end()));
  WriteFile(kNotAPicturePath, "<html>not a picture</html>");
  // 4096 bytes here and 4097 in the next file, one on each side of the limit.
  WriteFile(kAtLimitPath, Filler(kTestBodyLimit));
  WriteFile(kOverLimitPath, Filler(kTestBodyLimit + 1));
  WriteFile(kLongPath, Filler(20000));
}

engine::HttpClientSettings NetServerTest::LimitedSettings() {
  engine::HttpClientSettings settings = ClientSettings();
  settings.maxBodyBytes = kTestBodyLimit;
  return settings;
}

void NetServerTest::SetRule(const tools::FaultRule& rule) {
  engine::Status status = Server().SetRules({rule});
  // Ends this function only; the calling test goes on unless it checks for the failure.
  ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
}

bool PollUntilDone(engine::HttpClient& client, const engine::HttpRequest& request, int maxFrames) {
  // A request that is already done costs no poll, and there is no sleep after the poll that
  // finishes it.
  for (int frame = 0; frame < maxFrames && !request.IsDone(); ++frame) {
    client.Poll();
    if (!request.IsDone())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request.IsDone();
}

tools::FaultRule RuleFor(const std::string& path, tools::FaultAction action) {
  tools::FaultRule rule;
  rule.path = path;
  rule.action = action;
  return rule;
}

}  // namespace wardlux::testing
