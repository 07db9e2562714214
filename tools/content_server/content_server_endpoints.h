#pragma once
// Where a running content server listens, and what a client needs to reach
// it under the real host names: the CA file to trust and the connect-to
// mappings (curl's CURLOPT_CONNECT_TO / --connect-to), so URLs keep naming
// content.wardlux.com while the loopback server answers.
//
// Printed form (FormatEndpointLines), one item per line, stable for scripts:
//
//   scheme: https
//   ca-file: /state/ca.pem                  (https only)
//   primary: content.wardlux.com 127.0.0.1:40001
//   fallback: content.wardlux.net 127.0.0.1:40002
//   admin: http://127.0.0.1:40003           (when the admin port is open)
//   map: content.wardlux.com:443:127.0.0.1:40001
//   map: www.content.wardlux.com:443:127.0.0.1:40001
//   map: content.wardlux.net:443:127.0.0.1:40002
//   map: www.content.wardlux.net:443:127.0.0.1:40002
//
// With plain HTTP the maps name port 80 instead of 443, and there is no
// ca-file line. Each map value is a ready CURLOPT_CONNECT_TO entry.
//
// Settings form (FormatSettingsJson), a JSON object that the app reads as a
// settings file (caFile, hostMappings and the host names are its members;
// it ignores the rest):
//
//   {"scheme":"https","primaryHost":"content.wardlux.com",
//    "fallbackHost":"content.wardlux.net","caFile":"/state/ca.pem",
//    "hostMappings":["content.wardlux.com:443:127.0.0.1:40001", ...],
//    "primaryPort":40001,"fallbackPort":40002,"adminPort":40003}
//
// caFile is "" with plain HTTP; adminPort is 0 when the admin port is closed.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content_server/transport.h"

namespace wardlux::tools {

struct ContentServerEndpoints {
  Transport transport = Transport::kHttps;
  std::string primaryHost;
  std::string fallbackHost;
  int primaryPort = 0;
  int fallbackPort = 0;
  int adminPort = 0;
  std::filesystem::path caFile;
};

// "https" or "http".
std::string SchemeOf(const ContentServerEndpoints& endpoints);
// The four connect-to entries: each host name and its "www." variant.
std::vector<std::string> ConnectToEntries(const ContentServerEndpoints& endpoints);
std::string FormatEndpointLines(const ContentServerEndpoints& endpoints);
std::string FormatSettingsJson(const ContentServerEndpoints& endpoints);

}  // namespace wardlux::tools
