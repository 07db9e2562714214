#pragma once
// The in-process content server for one benchmark, on a temporary folder of
// content the bench writes first: no admin endpoint, and connections kept
// alive for as many requests as a bench sends. A bench has no test to fail,
// so a folder or a server that cannot be had aborts it. Stopped and removed
// when destroyed.
//
//   BenchContentServer content;
//   content.Write("/feeds/a.json", feed);
//   content.Start(Transport::kHttps);
//   HttpClient client(content.Settings());

#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/http_client_settings.h"
#include "tools/content_server/content_server.h"

namespace wardlux::testing {

class BenchContentServer {
 public:
  BenchContentServer();
  ~BenchContentServer();
  BenchContentServer(const BenchContentServer&) = delete;
  BenchContentServer& operator=(const BenchContentServer&) = delete;

  // Writes the file served at a request path ("/feeds/a.json").
  void Write(const std::string& requestPath, const std::string& bytes) const;
  void Start(tools::Transport transport = tools::Transport::kHttps);

  // The temporary folder: content/ and state/ in it are the server's, the
  // rest is the bench's own.
  const std::filesystem::path& Folder() const { return root_; }
  tools::ContentServer& Server() { return *server_; }
  // Client settings that trust the server's CA and map both host names to it.
  const engine::HttpClientSettings& Settings() const { return settings_; }
  // The URL of a request path on the primary host.
  std::string Url(const std::string& requestPath) const;

 private:
  std::filesystem::path root_;
  std::unique_ptr<tools::ContentServer> server_;
  engine::HttpClientSettings settings_;
};

}  // namespace wardlux::testing
