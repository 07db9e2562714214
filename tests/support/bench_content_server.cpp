// The benchmarks' content folder and server.

#include "tests/support/bench_content_server.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "tools/content_server/content_server_endpoints.h"

namespace wardlux::testing {

BenchContentServer::BenchContentServer() {
  // mkdtemp overwrites the X's in place, so it needs a writable string, and root_ is taken from it
  // only afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "wardlux-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  root_ = pattern;
  std::filesystem::create_directories(root_ / "content");
}

BenchContentServer::~BenchContentServer() {
  // The server goes before the folder it serves from. The error_code overload keeps a failed
  // removal from throwing out of the destructor.
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void BenchContentServer::Write(const std::string& requestPath, const std::string& bytes) const {
  // The leading slash is dropped because joining an absolute path would discard root_: "/a/b.json"
  // lands in content/a/b.json under it. An empty path makes substr throw.
  std::filesystem::path file = root_ / "content" / requestPath.substr(1);
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, which flushes the bytes to the file.
  std::ofstream(file, std::ios::binary) << bytes;
}

void BenchContentServer::Start(tools::Transport transport) {
  tools::ContentServerOptions options;
  options.contentDir = root_ / "content";
  options.stateDir = root_ / "state";
  options.transport = transport;
  options.admin = tools::AdminEndpointMode::kDisabled;
  options.keepAliveMaxRequests = 1 << 30;
  auto started = tools::ContentServer::Start(options);
  if (!started) {
    std::fprintf(stderr, "content server: %s\n", started.ErrorMessage().c_str());
    std::abort();
  }
  server_ = std::move(started).Value();
  // The client settings are filled from the running server, so they are of use only after Start,
  // as is Url.
  settings_.caFile = server_->CaFile().string();
  settings_.connectTo = tools::ConnectToEntries(server_->Endpoints());
}

std::string BenchContentServer::Url(const std::string& requestPath) const {
  return server_->Url(tools::ServedHost::kPrimary, requestPath);
}

}  // namespace wardlux::testing
