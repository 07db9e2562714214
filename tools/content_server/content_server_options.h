#pragma once
// How to start a ContentServer. Every listener binds 127.0.0.1 only; a port
// of 0 lets the system pick a free one, which the server then reports.

#include <filesystem>
#include <string>

#include "tools/content_server/admin_endpoint_mode.h"
#include "tools/content_server/transport.h"

namespace wardlux::tools {

struct ContentServerOptions {
  // The folder whose files are served; request paths are relative to it.
  std::filesystem::path contentDir;
  // Where the CA and server certificate are kept between starts; created
  // when missing. Only HTTPS needs it.
  std::filesystem::path stateDir;
  std::string primaryHost = "content.wardlux.com";
  std::string fallbackHost = "content.wardlux.net";
  int primaryPort = 0;
  int fallbackPort = 0;
  int adminPort = 0;
  Transport transport = Transport::kHttps;
  AdminEndpointMode admin = AdminEndpointMode::kEnabled;
  // Connections each listener serves at once, each on a thread of its
  // own; beyond it, new connections wait in the listen queue until one
  // ends. Kept-alive connections count while they idle.
  int maxConnections = 128;
  // How long an idle kept-alive connection stays open.
  int keepAliveSeconds = 5;
  // Requests one connection may carry before the server closes it.
  int keepAliveMaxRequests = 1000;
};

}  // namespace wardlux::tools
