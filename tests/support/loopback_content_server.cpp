// Per-test content servers.

#include "tests/support/loopback_content_server.h"

#include <cstdlib>

namespace wardlux::testing {

std::filesystem::path SampleContentDir() {
  // A variable that is set but empty counts as unset. The fallback is relative, so it depends on
  // the working directory.
  if (const char* source = std::getenv("WARDLUX_SOURCE_DIR"); source != nullptr && *source) {
    return std::filesystem::path(source) / "content";
  }
  return "content";
}

engine::Result<std::unique_ptr<LoopbackContentServer>> LoopbackContentServer::Start(
    tools::ContentServerOptions options) {
  // Uses new because std::make_unique cannot reach the private constructor.
  std::unique_ptr<LoopbackContentServer> loopback(new LoopbackContentServer());
  if (options.contentDir.empty()) {
    options.contentDir = SampleContentDir();
  }
  if (options.stateDir.empty()) {
    // The loopback holds the folder before the server starts, so an early return on failure
    // removes it as well. A state folder passed in by the caller is only recorded, not removed
    // here.
    loopback->ownState_ = std::make_unique<TempDir>();
    options.stateDir = loopback->ownState_->Path() / "state";
  }
  loopback->stateDir_ = options.stateDir;
  auto server = tools::ContentServer::Start(options);
  if (!server) {
    return server.GetError();
  }
  loopback->server_ = std::move(server).Value();
  return loopback;
}

std::vector<std::string> LoopbackContentServer::ConnectTo() const {
  return tools::ConnectToEntries(server_->Endpoints());
}

std::string LoopbackContentServer::Url(tools::ServedHost host, std::string_view path) const {
  return server_->Url(host, path);
}

}  // namespace wardlux::testing
