// The connect-to mappings and the printed endpoint lines.

#include "tools/content_server/content_server_endpoints.h"

namespace wardlux::tools {
namespace {

void AddMappings(std::vector<std::string>& entries, const std::string& host, int defaultPort,
                 int port) {
  const std::string target =
      ":" + std::to_string(defaultPort) + ":127.0.0.1:" + std::to_string(port);
  entries.push_back(host + target);
  entries.push_back("www." + host + target);
}

}  // namespace

std::string SchemeOf(const ContentServerEndpoints& endpoints) {
  return endpoints.transport == Transport::kHttps ? "https" : "http";
}

std::vector<std::string> ConnectToEntries(const ContentServerEndpoints& endpoints) {
  const int defaultPort = endpoints.transport == Transport::kHttps ? 443 : 80;
  std::vector<std::string> entries;
  AddMappings(entries, endpoints.primaryHost, defaultPort, endpoints.primaryPort);
  AddMappings(entries, endpoints.fallbackHost, defaultPort, endpoints.fallbackPort);
  return entries;
}

std::string FormatEndpointLines(const ContentServerEndpoints& endpoints) {
  std::string lines = "scheme: " + SchemeOf(endpoints) + "\n";
  if (endpoints.transport == Transport::kHttps) {
    lines += "ca-file: " + endpoints.caFile.string() + "\n";
  }
  lines += "primary: " + endpoints.primaryHost +
           " 127.0.0.1:" + std::to_string(endpoints.primaryPort) + "\n";
  lines += "fallback: " + endpoints.fallbackHost +
           " 127.0.0.1:" + std::to_string(endpoints.fallbackPort) + "\n";
  if (endpoints.adminPort != 0) {
    lines += "admin: http://127.0.0.1:" + std::to_string(endpoints.adminPort) + "\n";
  }
  for (const std::string& entry : ConnectToEntries(endpoints)) {
    lines += "map: " + entry + "\n";
  }
  return lines;
}

}  // namespace wardlux::tools
