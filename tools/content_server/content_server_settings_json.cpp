// The settings fragment of content_server_endpoints.h, kept apart from the
// printed lines because it is the one part that needs the JSON mapper. Its
// CA file and mappings carry the app's own setting names, so the file is an
// app settings file as it stands.

#include <cstdint>

#include "engine/json/json.h"
#include "tools/content_server/content_server_endpoints.h"

namespace wardlux::tools {
namespace {

struct EndpointSettingsRecord {
  std::string scheme;
  std::string primaryHost;
  std::string fallbackHost;
  std::string caFile;
  std::vector<std::string> hostMappings;
  std::int32_t primaryPort = 0;
  std::int32_t fallbackPort = 0;
  std::int32_t adminPort = 0;
  WARDLUX_JSON(EndpointSettingsRecord, scheme, primaryHost, fallbackHost, caFile, hostMappings,
               primaryPort, fallbackPort, adminPort)
};

}  // namespace

std::string FormatSettingsJson(const ContentServerEndpoints& endpoints) {
  EndpointSettingsRecord record;
  record.scheme = SchemeOf(endpoints);
  record.primaryHost = endpoints.primaryHost;
  record.fallbackHost = endpoints.fallbackHost;
  record.caFile = endpoints.caFile.string();
  record.hostMappings = ConnectToEntries(endpoints);
  record.primaryPort = endpoints.primaryPort;
  record.fallbackPort = endpoints.fallbackPort;
  record.adminPort = endpoints.adminPort;
  return engine::ToJson(record) + "\n";
}

}  // namespace wardlux::tools
