// Serving files: both host names over TLS, content types, missing files,
// refused paths, kept-alive connections, the request log, plain HTTP and an
// untrusting client.

#include "tools/content_server/content_server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "tests/support/temp_dir.h"
#include "tests/tools/content_server/curl_client.h"
#include "tests/tools/content_server/served_folder_test.h"

namespace wardlux::testing {
namespace {

// Fetches files through curl and compares the answers with the bytes on disk and with the server's
// request log. Most tests use the server that the ServedFolderTest fixture has already started,
// and ConnectTo() leads curl from the public host names to its local ports. The tests first check
// the curl code, which only says that an answer arrived, and then the HTTP status, since a 404 or
// 405 is still a completed transfer. The start tests at the end use no fixture: they call
// ContentServer::Start() on a temporary folder of their own and look at whether it succeeds.
class ContentServerTest : public ServedFolderTest {};

// The base URL has no trailing slash because the paths added to it begin with one. host is the
// served host that the log should name, and a www name shares it with its bare name.
struct HostNameCase {
  std::string baseUrl;
  tools::ServedHost host;
};

TEST_F(ContentServerTest, ServesOverTlsUnderEveryHostName) {
  const HostNameCase cases[] = {
      {"https://content.wardlux.com", tools::ServedHost::kPrimary},
      {"https://www.content.wardlux.com", tools::ServedHost::kPrimary},
      {"https://content.wardlux.net", tools::ServedHost::kFallback},
      {"https://www.content.wardlux.net", tools::ServedHost::kFallback},
  };
  for (const HostNameCase& c : cases) {
    SCOPED_TRACE(c.baseUrl);
    Server().ClearLog();
    // A new client for each name starts without an open connection, so the certificate is verified
    // against that name in a new handshake.
    auto client = Client();
    CurlResponse response = client->Get(c.baseUrl + kFeedPath);
    ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, FileBytes(kFeedPath));
    std::vector<tools::LoggedRequest> log = Server().Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].host, c.host);
    EXPECT_EQ(log[0].path, kFeedPath);
  }
}

TEST_F(ContentServerTest, SendsContentTypeByExtension) {
  // One file for each expected type. The last entry shows the general binary type, and the text
  // list is the one that names a charset.
  const std::pair<const char*, const char*> cases[] = {
      {kFeedPath, "application/json"},
      {kIconPath, "image/png"},
      {kPicturePath, "image/jpeg"},
      {kListPath, "text/plain; charset=utf-8"},
      {kLargePath, "application/octet-stream"},
  };
  auto client = Client();
  for (const auto& [path, type] : cases) {
    SCOPED_TRACE(path);
    CurlResponse response = client->Get(Url(tools::ServedHost::kPrimary, path));
    ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
    EXPECT_EQ(response.body, FileBytes(path));
    EXPECT_EQ(response.Header("content-type"), type);
    // The length must match the file on disk in bytes.
    EXPECT_EQ(response.Header("content-length"), std::to_string(FileBytes(path).size()));
  }
}

TEST_F(ContentServerTest, AnswersNotFoundForMissingFilesAndFolders) {
  auto client = Client();
  // "/apps/Wardlux" is an existing folder that holds the feeds, yet it gets the same 404 as a
  // missing file: no listing and no redirect to a trailing slash.
  for (const char* path : {"/apps/Wardlux/feeds/missing.json", "/apps/Wardlux", "/", "/apps/"}) {
    SCOPED_TRACE(path);
    CurlResponse response = client->Get(Url(tools::ServedHost::kFallback, path));
    ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
    EXPECT_EQ(response.status, 404);
  }
  EXPECT_EQ(Server().Log().back().status, 404);
}

TEST_F(ContentServerTest, RefusesPathsThatLeaveTheContentFolder) {
  auto client = Client();
  // Without this, curl would resolve the dot segments itself, and "/../outside.txt" would reach
  // the server as "/outside.txt".
  client->SendPathAsIs();
  // The paths try to leave in different ways: plain dot segments, encoded dots, an encoded slash,
  // names without any dot segment, a null byte and a backslash. "/%2e%2e/outside.txt", for
  // example, becomes "/../outside.txt" once decoded, so a check made before decoding would miss
  // it.
  for (const char* path : {"/../outside.txt", "/apps/../../outside.txt", "/%2e%2e/outside.txt",
                           "/apps/%2e%2e/%2e%2e/outside.txt", "/..%2foutside.txt", "/escape.txt",
                           "/escape-dir/outside.txt", "/%00/outside.txt", "/..\\outside.txt"}) {
    SCOPED_TRACE(path);
    CurlResponse response = client->Get(Url(tools::ServedHost::kPrimary, path));
    ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
    EXPECT_EQ(response.status, 404);
    // The status alone would not show whether the outside file's text had slipped into the body of
    // the 404.
    EXPECT_EQ(response.body.find("secret"), std::string::npos);
  }
}

TEST_F(ContentServerTest, FollowsLinksThatStayInside) {
  CurlResponse response = Client()->Get(Url(tools::ServedHost::kPrimary, "/inside.json"));
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.status, 200);
  // The linked name must give the bytes of the feed itself, so the link is followed and not
  // refused along with those that lead outside.
  EXPECT_EQ(response.body, FileBytes(kFeedPath));
}

TEST_F(ContentServerTest, ServesHeadWithoutBody) {
  CurlResponse response = Client()->Request("HEAD", Url(tools::ServedHost::kPrimary, kLargePath));
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.status, 200);
  EXPECT_TRUE(response.body.empty());
  // The length is the one a GET would announce, although no body follows.
  EXPECT_EQ(response.Header("content-length"), "10000");
}

TEST_F(ContentServerTest, RefusesMethodsThatWouldChangeContent) {
  for (const char* method : {"POST", "PUT", "DELETE"}) {
    SCOPED_TRACE(method);
    CurlResponse response =
        Client()->Request(method, Url(tools::ServedHost::kPrimary, kFeedPath), "x");
    ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
    EXPECT_EQ(response.status, 405);
  }
  // The file on disk still begins as before. A PUT that was carried out would have left "x" there,
  // and a DELETE no file at all.
  EXPECT_EQ(FileBytes(kFeedPath).substr(0, 2), "[{");
}

TEST_F(ContentServerTest, KeptAliveConnectionsShowAsOneRemotePortInTheLog) {
  auto first = Client();
  auto second = Client();
  // The requests run one after another, so the log order below is fixed: three from the first
  // client, then one from the second.
  CurlResponse a = first->Get(Url(tools::ServedHost::kPrimary, kFeedPath));
  CurlResponse b = first->Get(Url(tools::ServedHost::kPrimary, kIconPath));
  CurlResponse c = first->Get(Url(tools::ServedHost::kPrimary, kListPath));
  CurlResponse d = second->Get(Url(tools::ServedHost::kPrimary, kFeedPath));
  for (const CurlResponse* response : {&a, &b, &c, &d}) {
    ASSERT_EQ(response->code, CURLE_OK) << response->errorText;
  }
  EXPECT_EQ(a.localPort, b.localPort);
  EXPECT_EQ(a.localPort, c.localPort);
  // The first client still holds its connection open while the second one connects, so the two
  // cannot have the same local port.
  EXPECT_NE(a.localPort, d.localPort);

  std::vector<tools::LoggedRequest> log = Server().Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].remotePort, a.localPort);
  EXPECT_EQ(log[1].remotePort, a.localPort);
  EXPECT_EQ(log[2].remotePort, a.localPort);
  EXPECT_EQ(log[3].remotePort, d.localPort);
}

TEST_F(ContentServerTest, LogsEachRequestInOrder) {
  auto client = Client();
  // The query is sent but not logged as part of the path: the entry below holds the bare feed
  // path.
  ASSERT_EQ(client->Get(Url(tools::ServedHost::kPrimary, std::string(kFeedPath) + "?page=2")).code,
            CURLE_OK);
  ASSERT_EQ(client->Get(Url(tools::ServedHost::kFallback, "/nothing-here")).code, CURLE_OK);
  ASSERT_EQ(client->Request("HEAD", Url(tools::ServedHost::kFallback, kIconPath)).code, CURLE_OK);

  std::vector<tools::LoggedRequest> log = Server().Log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].path, kFeedPath);
  EXPECT_EQ(log[0].status, 200);
  EXPECT_EQ(log[0].outcome, tools::RequestOutcome::kServed);
  // No rule applied to this request, which the log shows as -1.
  EXPECT_EQ(log[0].rule, -1);
  EXPECT_EQ(log[1].host, tools::ServedHost::kFallback);
  EXPECT_EQ(log[1].path, "/nothing-here");
  EXPECT_EQ(log[1].status, 404);
  EXPECT_EQ(log[2].method, "HEAD");
  EXPECT_GE(log[0].secondsSinceStart, 0.0);
  // Equal times are allowed, since two quick requests may get the same clock reading. The sequence
  // number has to grow strictly and so settles the order.
  EXPECT_LE(log[0].secondsSinceStart, log[1].secondsSinceStart);
  EXPECT_LE(log[1].secondsSinceStart, log[2].secondsSinceStart);
  EXPECT_LT(log[0].sequence, log[1].sequence);
  EXPECT_LT(log[1].sequence, log[2].sequence);

  Server().ClearLog();
  EXPECT_TRUE(Server().Log().empty());
  ASSERT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kFeedPath)).code, CURLE_OK);
  ASSERT_EQ(Server().Log().size(), 1u);
  // Clearing the log does not restart the numbering. The copy taken earlier still holds the old
  // entries, so the new number can be compared with the last of them.
  EXPECT_GT(Server().Log()[0].sequence, log[2].sequence);
}

TEST_F(ContentServerTest, ClientWithoutTheCaFailsVerification) {
  // Neither the system's trust store nor another server's CA vouches for
  // this server.
  auto other = LoopbackContentServer::Start(ServerOptions());
  ASSERT_TRUE(other.Ok()) << other.ErrorMessage();
  const std::filesystem::path otherCa = other.Value()->Server().CaFile();
  // The empty path stands for a client that was given no CA file, the second for one that trusts
  // the wrong CA.
  for (const std::filesystem::path& ca : {std::filesystem::path(), otherCa}) {
    SCOPED_TRACE(ca.string());
    CurlClient client(ca, ConnectTo());
    CurlResponse response = client.Get(Url(tools::ServedHost::kPrimary, kFeedPath));
    EXPECT_EQ(response.code, CURLE_PEER_FAILED_VERIFICATION) << response.errorText;
    EXPECT_NE(response.errorText.find("certificate"), std::string::npos) << response.errorText;
  }
  // Verification fails during the TLS handshake, before curl sends any HTTP request, so there is
  // nothing to log.
  EXPECT_TRUE(Server().Log().empty());
}

TEST_F(ContentServerTest, PlainHttpServesUnderThePortEightyMappings) {
  tools::ContentServerOptions options = ServerOptions();
  options.transport = tools::Transport::kHttp;
  RestartServer(options);
  ASSERT_FALSE(HasFatalFailure());
  // Plain HTTP needs no certificate, so neither a CA file nor a CA certificate exists.
  EXPECT_TRUE(Server().CaFile().empty());
  EXPECT_TRUE(Server().Certificates().caCertificate.empty());
  CurlClient client({}, ConnectTo());
  // One name from each served host, so both plain listeners are reached.
  for (const char* base : {"http://content.wardlux.com", "http://www.content.wardlux.net"}) {
    SCOPED_TRACE(base);
    CurlResponse response = client.Get(std::string(base) + kFeedPath);
    ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
    EXPECT_EQ(response.body, FileBytes(kFeedPath));
  }
  // Url() follows the transport of the restarted server and now gives an http address without a
  // port.
  EXPECT_EQ(Url(tools::ServedHost::kPrimary, kFeedPath),
            std::string("http://content.wardlux.com") + kFeedPath);
}

TEST_F(ContentServerTest, ServesFilesChangedAfterStart) {
  // The server is already running when this file is written, so a list of files taken at start
  // would not contain it.
  WriteFile("/apps/Wardlux/feeds/new.json", "[]");
  CurlResponse response =
      Client()->Get(Url(tools::ServedHost::kPrimary, "/apps/Wardlux/feeds/new.json"));
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.body, "[]");
}

TEST(ContentServerStartTest, RefusesOptionsItCannotServe) {
  TempDir scratch;
  std::filesystem::create_directories(scratch.Path() / "content");
  std::ofstream(scratch.Path() / "file") << "not a folder";
  // Builds new options on each call, so the change made for one case cannot carry over into the
  // next.
  auto valid = [&] {
    tools::ContentServerOptions options;
    options.contentDir = scratch.Path() / "content";
    options.stateDir = scratch.Path() / "state";
    return options;
  };
  struct Case {
    const char* name;
    // Spoils the valid options in one respect, which ties the refusal to that one field.
    std::function<void(tools::ContentServerOptions&)> change;
  };
  // 70000 lies above 65535, the highest TCP port. The last case leaves the transport at its
  // default and only clears the state folder, which shows that the default is HTTPS.
  const Case cases[] = {
      {"missing content folder", [&](auto& o) { o.contentDir = scratch.Path() / "nope"; }},
      {"content is a file", [&](auto& o) { o.contentDir = scratch.Path() / "file"; }},
      {"host name with a colon", [](auto& o) { o.primaryHost = "a:1"; }},
      {"host name with a comma", [](auto& o) { o.fallbackHost = "a,DNS:b"; }},
      {"empty host name", [](auto& o) { o.primaryHost = ""; }},
      {"same host names", [](auto& o) { o.fallbackHost = o.primaryHost; }},
      {"port out of range", [](auto& o) { o.primaryPort = 70000; }},
      {"https without state", [](auto& o) { o.stateDir.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tools::ContentServerOptions options = valid();
    c.change(options);
    auto server = tools::ContentServer::Start(options);
    EXPECT_FALSE(server.Ok());
  }
  // The unchanged options do start, so the refusals above come from the changes and not from the
  // common setup.
  EXPECT_TRUE(tools::ContentServer::Start(valid()).Ok());
}

TEST(ContentServerStartTest, ReportsAPortThatIsTaken) {
  TempDir scratch;
  std::filesystem::create_directories(scratch.Path() / "content");
  tools::ContentServerOptions options;
  options.contentDir = scratch.Path() / "content";
  options.stateDir = scratch.Path() / "state";
  auto first = tools::ContentServer::Start(options);
  ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
  // Port() gives the port that the first server is listening on. That server stays alive until the
  // test ends, so the second one cannot bind it.
  options.fallbackPort = first.Value()->Port(tools::ServedHost::kPrimary);
  auto second = tools::ContentServer::Start(options);
  ASSERT_FALSE(second.Ok());
  // The message has to contain the port number, so that whoever starts the server can tell which
  // one is taken.
  EXPECT_NE(second.ErrorMessage().find(std::to_string(options.fallbackPort)), std::string::npos)
      << second.ErrorMessage();
}

}  // namespace
}  // namespace wardlux::testing
