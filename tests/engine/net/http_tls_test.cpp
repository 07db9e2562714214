// TLS is verified: the loopback server's certificate is trusted only
// through its CA file, and only for the names it was issued for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/net/http_client.h"
#include "tests/engine/net/net_server_test.h"

namespace wardlux::testing {
namespace {

using ::testing::HasSubstr;

// Fetches the feed under varied trust settings and checks whether the request succeeds or fails as
// a connection error. A test starts from the fixture's working settings and changes one thing, the
// CA file, the host name or the transport, so the result can be put down to that change.
class HttpTlsTest : public NetServerTest {
 protected:
  // Makes a client for this one request, so no connection made under other settings can be reused.
  // The finished request outlives the client. The check is an EXPECT because ASSERT needs a
  // function that returns void.
  engine::HttpRequestPtr FetchFeed(const engine::HttpClientSettings& settings,
                                   const std::string& url) {
    engine::HttpClient client(settings);
    engine::HttpRequestPtr request = client.GetText(url);
    EXPECT_TRUE(PollUntilDone(client, *request));
    return request;
  }
};

TEST_F(HttpTlsTest, TheServersCaFileMakesItsCertificateTrusted) {
  engine::HttpRequestPtr request =
      FetchFeed(ClientSettings(), Url(tools::ServedHost::kPrimary, kFeedPath));
  EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
}

TEST_F(HttpTlsTest, WithoutTheCaFileTheCertificateIsRefused) {
  engine::HttpClientSettings settings = ClientSettings();
  // The mappings to the server stay in place, so it is still reached and just the trust in its
  // certificate is missing.
  settings.caFile.clear();
  engine::HttpRequestPtr request = FetchFeed(settings, Url(tools::ServedHost::kPrimary, kFeedPath));
  EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
  // Zero, since the handshake failed before there was any HTTP answer.
  EXPECT_EQ(request->Status(), 0);
  EXPECT_THAT(request->ErrorText(), HasSubstr("certificate"));
  EXPECT_TRUE(Server().Log().empty()) << "no request may go out over an unverified connection";
}

TEST_F(HttpTlsTest, AHostNameTheCertificateDoesNotNameIsRefused) {
  engine::HttpClientSettings settings = ClientSettings();
  // Connects to the loopback server while the URL keeps the other name. The CA is still trusted,
  // so the name is all that can fail the check.
  settings.connectTo.push_back("other.example.org:443:127.0.0.1:" +
                               std::to_string(Server().Port(tools::ServedHost::kPrimary)));
  engine::HttpRequestPtr request =
      FetchFeed(settings, "https://other.example.org" + std::string(kFeedPath));
  EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
  EXPECT_THAT(request->ErrorText(), HasSubstr("other.example.org"));
  EXPECT_TRUE(Server().Log().empty());
}

TEST_F(HttpTlsTest, AMissingCaFileFailsTheRequestClearly) {
  engine::HttpClientSettings settings = ClientSettings();
  settings.caFile = "/no/such/ca.pem";
  engine::HttpRequestPtr request = FetchFeed(settings, Url(tools::ServedHost::kPrimary, kFeedPath));
  EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
  // The path in the text shows that the file is the cause, not the server's certificate.
  EXPECT_THAT(request->ErrorText(), HasSubstr("/no/such/ca.pem"));
}

TEST_F(HttpTlsTest, PlainHttpNeedsNoCertificate) {
  tools::ContentServerOptions options = ServerOptions();
  options.transport = tools::Transport::kHttp;
  RestartServer(options);
  // RestartServer returns normally even after a fatal failure inside it, so the test has to stop
  // here itself.
  ASSERT_FALSE(HasFatalFailure());
  engine::HttpClientSettings settings = ClientSettings();
  std::string url = Url(tools::ServedHost::kFallback, kFeedPath);
  // Makes sure the restart really changed the scheme; over https this test would prove nothing
  // about plain HTTP.
  ASSERT_THAT(url, ::testing::StartsWith("http://"));
  engine::HttpRequestPtr request = FetchFeed(settings, url);
  EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
  EXPECT_EQ(request->BodyText(), kFeedText);
}

}  // namespace
}  // namespace wardlux::testing
