#pragma once
// A content server for one test: ephemeral ports on 127.0.0.1, a private
// state folder (so each test gets a fresh CA unless it passes its own), and
// the repository's sample content unless the test names another folder.
// Stopped and cleaned up when destroyed.
//
//   auto loopback = LoopbackContentServer::Start();
//   ASSERT_TRUE(loopback.Ok()) << loopback.ErrorMessage();
//   ContentServer& server = loopback.Value()->Server();
//   // trust server.CaFile(); map names with ConnectTo() (CURLOPT_CONNECT_TO)

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "tests/support/temp_dir.h"
#include "tools/content_server/content_server.h"

namespace wardlux::testing {

// The repository's content/ folder: $WARDLUX_SOURCE_DIR/content when the
// variable is set (ctest sets it), else ./content.
std::filesystem::path SampleContentDir();

class LoopbackContentServer {
 public:
  // Empty contentDir means the sample content; empty stateDir a private
  // temporary folder. Ports left at 0 are picked by the system.
  static engine::Result<std::unique_ptr<LoopbackContentServer>> Start(
      tools::ContentServerOptions options = {});

  tools::ContentServer& Server() { return *server_; }
  const tools::ContentServer& Server() const { return *server_; }
  tools::ContentServer* operator->() { return server_.get(); }

  const std::filesystem::path& StateDir() const { return stateDir_; }
  // CURLOPT_CONNECT_TO entries for both host names and their "www." forms.
  std::vector<std::string> ConnectTo() const;
  std::string Url(tools::ServedHost host, std::string_view path) const;

 private:
  LoopbackContentServer() = default;

  // Declared first so that it is removed after the server has stopped.
  std::unique_ptr<TempDir> ownState_;
  std::filesystem::path stateDir_;
  std::unique_ptr<tools::ContentServer> server_;
};

}  // namespace wardlux::testing
