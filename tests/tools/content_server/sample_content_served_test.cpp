// The fixture's default server publishing the repository's sample content:
// a feed and an icon it names, from both host names, as the app fetches
// them.

#include <gtest/gtest.h>

#include "tests/support/content_server_fixture.h"
#include "tests/tools/content_server/curl_client.h"

namespace wardlux::testing {
namespace {

class SampleContentServedTest : public ContentServerFixture {};

TEST_F(SampleContentServedTest, FeedAndItsIconsComeFromBothHosts) {
  CurlClient client(Server().CaFile(), ConnectTo());
  for (tools::ServedHost host : {tools::ServedHost::kPrimary, tools::ServedHost::kFallback}) {
    SCOPED_TRACE(tools::ServedHostName(host));
    CurlResponse feed = client.Get(Url(host, "/apps/Wardlux/feeds/shirts.json"));
    ASSERT_EQ(feed.code, CURLE_OK) << feed.errorText;
    ASSERT_EQ(feed.status, 200);
    EXPECT_EQ(feed.Header("content-type"), "application/json");
    // The first icon URL in the feed, fetched as written.
    size_t at = feed.body.find("\"IconUrl\":\"");
    ASSERT_NE(at, std::string::npos);
    at += 11;
    std::string iconUrl = feed.body.substr(at, feed.body.find('"', at) - at);
    if (host == tools::ServedHost::kFallback) {
      iconUrl.replace(iconUrl.find("content.wardlux.com"), 19, "content.wardlux.net");
    }
    CurlResponse icon = client.Get(iconUrl);
    ASSERT_EQ(icon.code, CURLE_OK) << icon.errorText;
    EXPECT_EQ(icon.status, 200) << iconUrl;
    EXPECT_EQ(icon.Header("content-type"), "image/png");
    EXPECT_EQ(icon.body.substr(1, 3), "PNG");
  }
  CurlResponse catalog =
      client.Get(Url(tools::ServedHost::kPrimary, "/apps/Wardlux/gfx/images.json"));
  ASSERT_EQ(catalog.code, CURLE_OK) << catalog.errorText;
  EXPECT_EQ(catalog.status, 200);
}

}  // namespace
}  // namespace wardlux::testing
