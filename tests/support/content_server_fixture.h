#pragma once
// GoogleTest fixture that runs a LoopbackContentServer for each test. By
// default it serves the sample content over HTTPS; a derived fixture
// overrides ServerOptions() to serve another folder or plain HTTP, and a
// test may call RestartServer() to change them midway.
//
//   class FeedLoaderTest : public wardlux::testing::ContentServerFixture {};
//   TEST_F(FeedLoaderTest, ...) {
//     Server().SetRules({...});
//     std::string url = Url(ServedHost::kPrimary, "/apps/Wardlux/feeds/shirts.json");
//     HttpClient client(ClientSettings());
//   }

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/net/http_client_settings.h"
#include "tests/support/loopback_content_server.h"

namespace wardlux::testing {

class ContentServerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Options of the server SetUp starts; the empty defaults mean sample
  // content, HTTPS, a private state folder and ephemeral ports.
  virtual tools::ContentServerOptions ServerOptions() const { return {}; }
  // Stops the running server and starts one with `options`; the test fails
  // (fatally) when it cannot start.
  void RestartServer(const tools::ContentServerOptions& options);

  tools::ContentServer& Server() { return loopback_->Server(); }
  LoopbackContentServer& Loopback() { return *loopback_; }
  std::vector<std::string> ConnectTo() const { return loopback_->ConnectTo(); }
  std::string Url(tools::ServedHost host, std::string_view path) const {
    return loopback_->Url(host, path);
  }
  // Client settings that trust the server's CA and map both host names
  // (and their "www." forms) to it.
  engine::HttpClientSettings ClientSettings() const;

 private:
  std::unique_ptr<LoopbackContentServer> loopback_;
};

}  // namespace wardlux::testing
