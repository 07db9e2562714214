// The content server fixture's start and stop.

#include "tests/support/content_server_fixture.h"

namespace wardlux::testing {

void ContentServerFixture::SetUp() {
  // GoogleTest calls this after construction, so the virtual call reaches a derived fixture's
  // options.
  RestartServer(ServerOptions());
}

void ContentServerFixture::TearDown() {
  loopback_.reset();
}

void ContentServerFixture::RestartServer(const tools::ContentServerOptions& options) {
  // The old server stops first, so the new one may reuse its state folder or ports. After a failed
  // start loopback_ stays null.
  loopback_.reset();
  auto started = LoopbackContentServer::Start(options);
  ASSERT_TRUE(started.Ok()) << "content server: " << started.ErrorMessage();
  loopback_ = std::move(started).Value();
}

engine::HttpClientSettings ContentServerFixture::ClientSettings() const {
  engine::HttpClientSettings settings;
  settings.caFile = loopback_->Server().CaFile().string();
  settings.connectTo = ConnectTo();
  return settings;
}

}  // namespace wardlux::testing
