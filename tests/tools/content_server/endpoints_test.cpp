// The printed endpoint lines and the settings fragment, whose exact form
// scripts and the app's settings depend on.

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "tools/content_server/content_server_endpoints.h"

namespace wardlux::testing {
namespace {

// Pins the endpoint lines and the settings JSON that are formatted from one set of sample
// endpoints. Sample gives each listener its own port and each role its own host, so a mix-up
// between them changes the expected text. The tests differ in transport and in whether an admin
// port is set, and the last one reads the JSON back instead of comparing its text.
tools::ContentServerEndpoints Sample(tools::Transport transport) {
  tools::ContentServerEndpoints endpoints;
  endpoints.transport = transport;
  endpoints.primaryHost = "content.wardlux.com";
  endpoints.fallbackHost = "content.wardlux.net";
  endpoints.primaryPort = 40001;
  endpoints.fallbackPort = 40002;
  endpoints.adminPort = 40003;
  endpoints.caFile = transport == tools::Transport::kHttps ? "/state/ca.pem" : "";
  return endpoints;
}

// Each host yields two map lines, the bare name and its www form, both leading from the public
// port 443 to the same local port.
TEST(EndpointsTest, PrintsTheHttpsLines) {
  EXPECT_EQ(tools::FormatEndpointLines(Sample(tools::Transport::kHttps)),
            "scheme: https\n"
            "ca-file: /state/ca.pem\n"
            "primary: content.wardlux.com 127.0.0.1:40001\n"
            "fallback: content.wardlux.net 127.0.0.1:40002\n"
            "admin: http://127.0.0.1:40003\n"
            "map: content.wardlux.com:443:127.0.0.1:40001\n"
            "map: www.content.wardlux.com:443:127.0.0.1:40001\n"
            "map: content.wardlux.net:443:127.0.0.1:40002\n"
            "map: www.content.wardlux.net:443:127.0.0.1:40002\n");
}

TEST(EndpointsTest, PlainHttpMapsPortEightyAndNamesNoCa) {
  tools::ContentServerEndpoints endpoints = Sample(tools::Transport::kHttp);
  // Port 0 stands for no admin listener, so the admin line is expected to vanish rather than print
  // a zero. The empty CA path likewise drops the ca-file line.
  endpoints.adminPort = 0;
  EXPECT_EQ(tools::FormatEndpointLines(endpoints),
            "scheme: http\n"
            "primary: content.wardlux.com 127.0.0.1:40001\n"
            "fallback: content.wardlux.net 127.0.0.1:40002\n"
            "map: content.wardlux.com:80:127.0.0.1:40001\n"
            "map: www.content.wardlux.com:80:127.0.0.1:40001\n"
            "map: content.wardlux.net:80:127.0.0.1:40002\n"
            "map: www.content.wardlux.net:80:127.0.0.1:40002\n");
}

struct SettingsRecord {
  std::string scheme;
  std::string primaryHost;
  std::string fallbackHost;
  std::string caFile;
  std::vector<std::string> hostMappings;
  std::int32_t primaryPort = 0;
  std::int32_t fallbackPort = 0;
  std::int32_t adminPort = 0;
  WARDLUX_JSON(SettingsRecord, scheme, primaryHost, fallbackHost, caFile, hostMappings, primaryPort,
               fallbackPort, adminPort)
};

TEST(EndpointsTest, SettingsFragmentCarriesTheSameFacts) {
  const tools::ContentServerEndpoints endpoints = Sample(tools::Transport::kHttps);
  auto settings = engine::FromJson<SettingsRecord>(tools::FormatSettingsJson(endpoints));
  // The fields below are read through the result, so a failed parse has to end the test here.
  ASSERT_TRUE(settings.Ok()) << settings.ErrorMessage();
  EXPECT_EQ(settings->scheme, "https");
  EXPECT_EQ(settings->primaryHost, "content.wardlux.com");
  EXPECT_EQ(settings->fallbackHost, "content.wardlux.net");
  EXPECT_EQ(settings->caFile, "/state/ca.pem");
  // Compared with ConnectToEntries rather than literals: this checks that both outputs agree,
  // while the text of the mappings is pinned by the line tests above.
  EXPECT_EQ(settings->hostMappings, tools::ConnectToEntries(endpoints));
  EXPECT_EQ(settings->primaryPort, 40001);
  EXPECT_EQ(settings->fallbackPort, 40002);
  EXPECT_EQ(settings->adminPort, 40003);
}

}  // namespace
}  // namespace wardlux::testing
