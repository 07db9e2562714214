// The admin port: rules and log through plain HTTP on 127.0.0.1, as a
// script or a test in another process would use them.

#include <gtest/gtest.h>

#include "tests/tools/content_server/curl_client.h"
#include "tests/tools/content_server/served_folder_test.h"
#include "tools/content_server/content_server.h"
#include "tools/content_server/request_log_json.h"

namespace wardlux::testing {
namespace {

// Tests combine three views of one server: Admin() talks to the admin port, Client() fetches
// content as an app would, and Server() reads the state directly, so that what one way in changes
// can be checked through another.
class AdminEndpointTest : public ServedFolderTest {
 protected:
  std::string AdminUrl(const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(Server().AdminPort()) + path;
  }
  CurlResponse Admin(const std::string& method, const std::string& path,
                     const std::string& body = "") {
    // Plain HTTP on the loopback address needs neither a CA file nor a host mapping, so both
    // arguments stay empty.
    CurlClient admin({}, {});
    return admin.Request(method, AdminUrl(path), body);
  }
};

TEST_F(AdminEndpointTest, ReplacesRulesAndReportsTheirUses) {
  // Both methods must replace the rules. The second pass also shows that replacing starts the use
  // count afresh: a count carried over would read 2 rather than 1 below.
  for (const char* method : {"PUT", "POST"}) {
    SCOPED_TRACE(method);
    CurlResponse put =
        Admin(method, "/rules", R"({"rules":[{"path":"*.json","action":"status","status":500}]})");
    ASSERT_EQ(put.code, CURLE_OK) << put.errorText;
    EXPECT_EQ(put.status, 200);
    EXPECT_EQ(put.body, "{\"ok\":true}\n");
    EXPECT_EQ(put.Header("content-type"), "application/json");
    // This is the one content request that meets the rule, and so the single use reported below.
    EXPECT_EQ(Client()->Get(Url(tools::ServedHost::kPrimary, kFeedPath)).status, 500);

    CurlResponse rules = Admin("GET", "/rules");
    ASSERT_EQ(rules.code, CURLE_OK) << rules.errorText;
    EXPECT_NE(rules.body.find(R"("path":"*.json")"), std::string::npos) << rules.body;
    EXPECT_NE(rules.body.find(R"("action":"status")"), std::string::npos) << rules.body;
    EXPECT_NE(rules.body.find(R"("uses":1)"), std::string::npos) << rules.body;
  }
}

TEST_F(AdminEndpointTest, RefusesBadRulesWithTheReason) {
  // A valid rule goes in first, so that the end of the test can tell a refused update that leaves
  // the old rules alone from one that empties or half replaces them.
  ASSERT_TRUE(Server().SetRulesJson(R"({"rules":[{"action":"close"}]})").Ok());
  CurlResponse put = Admin("PUT", "/rules", R"({"rules":[{"action":"explode"}]})");
  ASSERT_EQ(put.code, CURLE_OK) << put.errorText;
  EXPECT_EQ(put.status, 400);
  EXPECT_NE(put.body.find(R"("ok":false)"), std::string::npos) << put.body;
  EXPECT_NE(put.body.find("explode"), std::string::npos) << put.body;
  ASSERT_EQ(Server().Rules().size(), 1u);
  EXPECT_EQ(Server().Rules()[0].rule.action, tools::FaultAction::kClose);
}

TEST_F(AdminEndpointTest, ClearsRules) {
  // The first element spells out std::pair to fix the list's type; the braces after it convert to
  // that type.
  for (const auto& [method, path] : {std::pair{"DELETE", "/rules"}, {"POST", "/rules/clear"}}) {
    SCOPED_TRACE(path);
    // Set again in each pass, so that either way of clearing has a rule to remove. The rules come
    // as a bare array here, a form accepted as well as the object with a "rules" key.
    ASSERT_TRUE(Server().SetRulesJson(R"([{"action":"close"}])").Ok());
    CurlResponse cleared = Admin(method, path);
    ASSERT_EQ(cleared.code, CURLE_OK) << cleared.errorText;
    EXPECT_EQ(cleared.status, 200);
    EXPECT_TRUE(Server().Rules().empty());
  }
}

TEST_F(AdminEndpointTest, ServesTheLogAsJsonAndClearsIt) {
  auto client = Client();
  ASSERT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kFeedPath)).code, CURLE_OK);
  // The missing page still gives CURLE_OK, since a 404 is a completed transfer; its status is
  // checked in the log further down.
  ASSERT_EQ(client->Get(Url(tools::ServedHost::kFallback, "/missing?unit=a%2Fb&npa=1")).code,
            CURLE_OK);

  CurlResponse log = Admin("GET", "/log");
  ASSERT_EQ(log.code, CURLE_OK) << log.errorText;
  EXPECT_EQ(log.Header("content-type"), "application/json");
  auto parsed = tools::ParseRequestLogJson(log.body);
  ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage() << "\n" << log.body;
  std::vector<tools::LoggedRequest> direct = Server().Log();
  // Exactly two entries: the GET of the log itself must not be among them. The assertion also
  // stops the test before the indexing below if entries are lacking.
  ASSERT_EQ(parsed->size(), 2u);
  for (size_t i = 0; i < direct.size(); ++i) {
    EXPECT_EQ((*parsed)[i].sequence, direct[i].sequence);
    EXPECT_EQ((*parsed)[i].host, direct[i].host);
    EXPECT_EQ((*parsed)[i].path, direct[i].path);
    EXPECT_EQ((*parsed)[i].query, direct[i].query);
    EXPECT_EQ((*parsed)[i].status, direct[i].status);
    EXPECT_EQ((*parsed)[i].outcome, direct[i].outcome);
    EXPECT_EQ((*parsed)[i].remotePort, direct[i].remotePort);
    // Equal to within 4 units in the last place, so the JSON has to carry the time at practically
    // full double precision.
    EXPECT_DOUBLE_EQ((*parsed)[i].secondsSinceStart, direct[i].secondsSinceStart);
  }
  EXPECT_EQ((*parsed)[1].host, tools::ServedHost::kFallback);
  EXPECT_EQ((*parsed)[1].status, 404);
  EXPECT_EQ((*parsed)[1].path, "/missing");
  // The query is logged as it was sent, without the question mark and with %2F still escaped.
  EXPECT_EQ((*parsed)[1].query, "unit=a%2Fb&npa=1");
  EXPECT_EQ((*parsed)[0].query, "");

  for (const auto& [method, path] : {std::pair{"DELETE", "/log"}, {"POST", "/log/clear"}}) {
    SCOPED_TRACE(path);
    // Puts an entry in the log in each pass, so that an empty log afterwards is the work of the
    // clearing request.
    ASSERT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kFeedPath)).code, CURLE_OK);
    EXPECT_EQ(Admin(method, path).status, 200);
    EXPECT_TRUE(Server().Log().empty());
    EXPECT_EQ(Admin("GET", "/log").body, "{\"requests\":[]}\n");
  }
}

TEST_F(AdminEndpointTest, ServesTheSettingsFragment) {
  CurlResponse settings = Admin("GET", "/settings");
  ASSERT_EQ(settings.code, CURLE_OK) << settings.errorText;
  EXPECT_EQ(settings.body, tools::FormatSettingsJson(Server().Endpoints()));
  // The comparison above uses the server's own formatter and would also hold if that left the CA
  // file out, so the path is looked for separately.
  EXPECT_NE(settings.body.find(Server().CaFile().string()), std::string::npos);
}

TEST_F(AdminEndpointTest, AdminRequestsStayOutOfTheContentLog) {
  ASSERT_EQ(Admin("GET", "/log").code, CURLE_OK);
  ASSERT_EQ(Admin("GET", "/rules").code, CURLE_OK);
  EXPECT_TRUE(Server().Log().empty());
  EXPECT_EQ(Admin("GET", "/nothing").status, 404);
}

TEST_F(AdminEndpointTest, CanBeLeftClosed) {
  tools::ContentServerOptions options = ServerOptions();
  options.admin = tools::AdminEndpointMode::kDisabled;
  RestartServer(options);
  // A fatal failure inside RestartServer ends only that helper, so the test has to stop itself
  // before using the server.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Server().AdminPort(), 0);
  EXPECT_EQ(Server().Endpoints().adminPort, 0);
  // Port 0 means there is no admin endpoint, and the printed lines then leave the entry out
  // instead of showing a zero.
  EXPECT_EQ(tools::FormatEndpointLines(Server().Endpoints()).find("admin:"), std::string::npos);
}

}  // namespace
}  // namespace wardlux::testing
