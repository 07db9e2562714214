// Text and picture GETs on both content host names through the connect-to
// mappings, and reuse of one kept-alive connection for sequential requests.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/media/png_encoder.h"
#include "engine/net/http_client.h"
#include "tests/engine/net/net_server_test.h"
#include "tests/engine/net/test_picture.h"

namespace wardlux::testing {
namespace {

// Drives GETs against the content server and checks them from two sides: what the request object
// reports and what the server logged. A Get call hands back an unfinished request, PollUntilDone
// polls the client until the answer is in, and then the tests read status, text or texture.
// Connection reuse is judged by the remote port in the log: requests logged with the same port
// came over the same connection. Files beyond the fixture's own are written before the request
// that fetches them.
class HttpGetTest : public NetServerTest {};

// In the order in which the log is expected to show them: primary first, then fallback.
const tools::ServedHost kBothHosts[] = {tools::ServedHost::kPrimary, tools::ServedHost::kFallback};

TEST_F(HttpGetTest, TextGetReturnsTheBodyFromEitherHost) {
  auto client = MakeClient();
  for (tools::ServedHost host : kBothHosts) {
    SCOPED_TRACE(std::string(tools::ServedHostName(host)));
    std::string url = Url(host, kFeedPath);
    engine::HttpRequestPtr request = client->GetText(url);
    EXPECT_FALSE(request->IsDone()) << "a request finishes in a poll, never inside Get";
    ASSERT_TRUE(PollUntilDone(*client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
    EXPECT_EQ(request->Failure(), engine::HttpFailure::kNone);
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->ErrorText(), "");
    EXPECT_EQ(request->BodyText(), kFeedText);
    EXPECT_EQ(request->Texture(), nullptr);
    EXPECT_EQ(request->Url(), url);
  }
  // The log order is certain because each request is polled to its end before the next one is
  // made. The size is asserted first, since the indexing below would be out of range on a shorter
  // log.
  auto log = Server().Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(log[1].host, tools::ServedHost::kFallback);
}

TEST_F(HttpGetTest, ALeadingByteOrderMarkIsNotPartOfTheText) {
  // EF BB BF is the byte order mark in UTF-8. The string literal holds no zero byte, so building a
  // std::string from it keeps all three bytes.
  WriteFile("/bom.json", std::string("\xEF\xBB\xBF") + kFeedText);
  auto client = MakeClient();
  engine::HttpRequestPtr request = client->GetText(Url(tools::ServedHost::kPrimary, "/bom.json"));
  ASSERT_TRUE(PollUntilDone(*client, *request));
  ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  EXPECT_EQ(request->BodyText(), kFeedText);
  // The mark is hidden in the text view but kept in the raw bytes, so the raw size is the feed's
  // length plus 3.
  EXPECT_EQ(request->BodyBytes().size(), std::string_view(kFeedText).size() + 3);
}

TEST_F(HttpGetTest, PictureGetDecodesTheBodyIntoATexture) {
  auto client = MakeClient();
  // The same picture the fixture encoded into kPicturePath. PNG is lossless, so the pixels can be
  // compared for equality with no tolerance.
  engine::TexturePtr expected = TestPicture();
  for (tools::ServedHost host : kBothHosts) {
    SCOPED_TRACE(std::string(tools::ServedHostName(host)));
    engine::HttpRequestPtr request = client->GetPicture(Url(host, kPicturePath));
    ASSERT_TRUE(PollUntilDone(*client, *request));
    ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
    ASSERT_NE(request->Texture(), nullptr);
    EXPECT_EQ(request->Texture()->Width(), 3);
    EXPECT_EQ(request->Texture()->Height(), 2);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(request->Texture()->GetPixel(x, y), expected->GetPixel(x, y))
            << "pixel " << x << "," << y;
      }
    }
    // Decoding does not use up the body: the file's bytes can still be read, unchanged, next to
    // the texture.
    EXPECT_EQ(request->BodyText(), FileBytes(kPicturePath));
  }
}

TEST_F(HttpGetTest, APictureForAWidgetArrivesReducedAndAWholePictureKeepsItsSize) {
  // One flat opaque colour is enough, as this test looks at sizes and not at pixels.
  auto large = engine::Texture::Create(640, 480, engine::Color32{1, 2, 3, 255}).Value();
  std::vector<std::uint8_t> png = engine::EncodePng(*large).Value();
  WriteFile("/large.png", std::string(png.begin(), png.end()));
  const std::string url = Url(tools::ServedHost::kPrimary, "/large.png");
  auto client = MakeClient();
  // Both requests for the one URL are made before either is polled, so this also shows that the
  // fit given to one does not change the size of the other.
  engine::HttpRequestPtr shown = client->GetPicture(url, engine::PictureFit{64, 64});
  engine::HttpRequestPtr whole = client->GetPicture(url);
  ASSERT_TRUE(PollUntilDone(*client, *shown));
  ASSERT_TRUE(PollUntilDone(*client, *whole));
  ASSERT_TRUE(shown->Succeeded()) << shown->ErrorText();
  ASSERT_TRUE(whole->Succeeded()) << whole->ErrorText();
  // The expected size is a whole-number reduction by 7, rounded up: 640 / 7 = 91.4 gives 92 and
  // 480 / 7 = 68.6 gives 69. Both sides still cover the 64 x 64 fit; a reduction by 8 would give
  // 80 x 60, which is too low.
  EXPECT_EQ(shown->Texture()->Width(), 92);
  EXPECT_EQ(shown->Texture()->Height(), 69);
  EXPECT_EQ(whole->Texture()->Width(), 640);
  EXPECT_EQ(whole->Texture()->Height(), 480);
}

TEST_F(HttpGetTest, TheWwwFormsOfTheHostNamesAreMappedToo) {
  auto client = MakeClient();
  engine::HttpRequestPtr request =
      client->GetText("https://www.content.wardlux.net" + std::string(kFeedPath));
  ASSERT_TRUE(PollUntilDone(*client, *request));
  EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
  // The www name is logged as the same host as the bare one. at() throws on an empty log, so a
  // request that never arrived fails the test instead of reading past the end.
  EXPECT_EQ(Server().Log().at(0).host, tools::ServedHost::kFallback);
}

// Each request is finished before the next starts, which leaves the connection free to be taken up
// again; requests that overlap could need more than one. The picture at the end shows that reuse
// does not depend on the kind of request.
TEST_F(HttpGetTest, SequentialRequestsToOneHostShareOneConnection) {
  auto client = MakeClient();
  for (int i = 0; i < 3; ++i) {
    engine::HttpRequestPtr request = client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
    ASSERT_TRUE(PollUntilDone(*client, *request));
    ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  }
  engine::HttpRequestPtr picture =
      client->GetPicture(Url(tools::ServedHost::kPrimary, kPicturePath));
  ASSERT_TRUE(PollUntilDone(*client, *picture));
  ASSERT_TRUE(picture->Succeeded()) << picture->ErrorText();

  auto log = Server().Log();
  // Three text requests and one picture.
  ASSERT_EQ(log.size(), 4u);
  for (const tools::LoggedRequest& entry : log) {
    EXPECT_EQ(entry.remotePort, log[0].remotePort) << "request " << entry.sequence;
  }
}

// A connection idle past the limit is not taken up again, so a request is
// never sent on a connection its server is closing as an idle one (the
// content server, as many, closes after 5 s).
TEST_F(HttpGetTest, AConnectionIdleLongerThanTheReuseLimitIsNotUsedAgain) {
  // Compares the defaults of the two sides, apart from the shorter limit this test sets for itself
  // below. The client's limit has to be the smaller one.
  EXPECT_LT(engine::HttpClientSettings::kDefaultMaxIdleSecondsForReuse,
            tools::ContentServerOptions().keepAliveSeconds);
  engine::HttpClientSettings settings = ClientSettings();
  settings.maxIdleSecondsForReuse = 1;
  engine::HttpClient client(settings);
  // A failed ASSERT leaves just this lambda, not the test, so the test body goes on to the next
  // call. The size check on the log therefore guards the indexing at the end.
  auto get = [&] {
    engine::HttpRequestPtr request = client.GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
    ASSERT_TRUE(PollUntilDone(client, *request));
    ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  };
  get();
  get();
  // Still open at the server, which keeps it for 5 s; curl counts whole
  // seconds, so 1 s of limit lets 1.99 s of idleness through.
  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  get();
  auto log = Server().Log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].remotePort, log[0].remotePort) << "reused while fresh";
  EXPECT_NE(log[2].remotePort, log[1].remotePort) << "a new connection after the limit";
}

// A request goes out when it is made, not at the next poll: on a kept-alive
// connection the server has it though the client is never polled after
// the Get. Its answer still waits for a poll.
TEST_F(HttpGetTest, ARequestIsSentWhenItIsMadeAndFinishedByAPoll) {
  auto client = MakeClient();
  // This request is made to leave an open connection behind. Without one, the second request would
  // first have to connect, and that work could need polls.
  engine::HttpRequestPtr first = client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
  ASSERT_TRUE(PollUntilDone(*client, *first));
  ASSERT_TRUE(first->Succeeded()) << first->ErrorText();

  engine::HttpRequestPtr second =
      client->GetPicture(Url(tools::ServedHost::kPrimary, kPicturePath));
  bool arrived = false;
  // Waits for up to 5000 naps of a millisecond, watching the server's log. The client must not be
  // polled in here, or the test would no longer show that the Get alone sent the request.
  for (int nap = 0; nap < 5000 && !arrived; ++nap) {
    for (const tools::LoggedRequest& entry : Server().Log())
      arrived = arrived || entry.path == kPicturePath;
    if (!arrived)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(arrived) << "the server never saw the request";
  // The server may well have answered by now, but with no poll since the Get the request cannot
  // have finished.
  EXPECT_FALSE(second->IsDone());
  ASSERT_TRUE(PollUntilDone(*client, *second));
  EXPECT_TRUE(second->Succeeded()) << second->ErrorText();
}

TEST_F(HttpGetTest, SeparateClientsUseSeparateConnections) {
  // The other side of the reuse test: the log does tell connections apart.
  std::set<int> ports;
  // The client is made inside the loop, so the first one and its connection are gone before the
  // second one starts.
  for (int i = 0; i < 2; ++i) {
    auto client = MakeClient();
    engine::HttpRequestPtr request = client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
    ASSERT_TRUE(PollUntilDone(*client, *request));
    ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  }
  for (const tools::LoggedRequest& entry : Server().Log())
    ports.insert(entry.remotePort);
  EXPECT_EQ(ports.size(), 2u);
}

TEST_F(HttpGetTest, RequestsInFlightTogetherAllFinish) {
  auto client = MakeClient();
  std::vector<engine::HttpRequestPtr> requests;
  for (int i = 0; i < 6; ++i) {
    // Even turns fetch the feed and odd ones the picture. For i = 0, 2, 4 the host index (i / 2) %
    // 2 is 0, 1, 0, so the primary host gets two requests and the fallback host four.
    requests.push_back(i % 2 == 0
                           ? client->GetText(Url(kBothHosts[(i / 2) % 2], kFeedPath))
                           : client->GetPicture(Url(tools::ServedHost::kFallback, kPicturePath)));
  }
  // The exact count is certain although the requests are already under way, because none can
  // finish before the first poll.
  EXPECT_EQ(client->InFlightCount(), 6);
  for (const engine::HttpRequestPtr& request : requests) {
    // Polling for one request moves the others along as well. A later one may be done when its
    // turn comes, and PollUntilDone then returns at once without polling.
    ASSERT_TRUE(PollUntilDone(*client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->Url() << ": " << request->ErrorText();
  }
  EXPECT_EQ(client->InFlightCount(), 0);
  EXPECT_EQ(Server().Log().size(), 6u);
}

TEST_F(HttpGetTest, ATimeOutLongerThanTheTransferChangesNothing) {
  auto client = MakeClient();
  // A limit of 30.0 is passed explicitly here, where the other text requests leave it at its
  // default.
  engine::HttpRequestPtr request =
      client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath), 30.0);
  ASSERT_TRUE(PollUntilDone(*client, *request));
  EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
  EXPECT_EQ(request->BodyText(), kFeedText);
}

}  // namespace
}  // namespace wardlux::testing
