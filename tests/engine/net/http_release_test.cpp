// Releasing and dropping requests, in flight and after they finished, and a
// client that goes away before its requests do. The sanitizer build checks
// that nothing touches freed memory on the way.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/http_client.h"
#include "tests/engine/net/net_server_test.h"

namespace wardlux::testing {
namespace {

// Ends requests in different ways, by Release, by dropping the last pointer and by destroying the
// client, and checks what the request and the client's in-flight count show afterwards. To catch a
// transfer in the middle, a test first slows the long body down and then polls until some of it
// has arrived. Ending a request takes effect at once, without a further poll.
class HttpReleaseTest : public NetServerTest {
 protected:
  // Serves kLongPath so slowly that it stays in flight for the whole test.
  void MakeLongBodySlow() {
    tools::FaultRule rule = RuleFor(kLongPath, tools::FaultAction::kSlow);
    // The file has 20 000 bytes, so at this rate it takes about 40 s.
    rule.bytesPerSecond = 500;
    SetRule(rule);
  }
  // Polls until the first bytes of the body have arrived.
  static bool PollUntilBodyStarts(engine::HttpClient& client, const engine::HttpRequest& request) {
    // Stops early when the request ends, so a failed one does not use up the whole frame budget.
    // The result is true only while the transfer is really halfway: some text is there and the
    // request is not done.
    for (int frame = 0; frame < 20000; ++frame) {
      client.Poll();
      if (!request.BodyText().empty() || request.IsDone())
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return !request.BodyText().empty() && !request.IsDone();
  }
};

TEST_F(HttpReleaseTest, ReleaseInFlightStopsTheTransferAndFreesTheBody) {
  MakeLongBodySlow();
  auto client = MakeClient();
  engine::HttpRequestPtr request = client->GetText(Url(tools::ServedHost::kPrimary, kLongPath));
  ASSERT_TRUE(PollUntilBodyStarts(*client, *request));

  request->Release();
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
  // The same failure kind is reported when the client is shut down, so the error text is what
  // tells the two apart.
  EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
  EXPECT_EQ(request->ErrorText(), "the request was released before it finished");
  EXPECT_EQ(request->BodyText(), "");
  EXPECT_EQ(client->InFlightCount(), 0);

  // A second Release, and polls after it, must leave the outcome as it is; nothing of the stopped
  // transfer may come in late and overwrite it.
  request->Release();
  for (int i = 0; i < 10; ++i)
    client->Poll();
  EXPECT_EQ(request->ErrorText(), "the request was released before it finished");

  // The client carries on with other requests.
  Server().ClearRules();
  engine::HttpRequestPtr next = client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
  ASSERT_TRUE(PollUntilDone(*client, *next));
  EXPECT_TRUE(next->Succeeded()) << next->ErrorText();
}

TEST_F(HttpReleaseTest, ReleaseAfterTheEndFreesTheBodyAndTextureAndKeepsTheOutcome) {
  auto client = MakeClient();
  engine::HttpRequestPtr request =
      client->GetPicture(Url(tools::ServedHost::kPrimary, "/icons/1.png"));
  ASSERT_TRUE(PollUntilDone(*client, *request));
  ASSERT_TRUE(request->Succeeded()) << request->ErrorText();
  // A weak pointer, because a strong one held here would keep the texture alive and expired()
  // could not become true.
  std::weak_ptr<engine::Texture> texture = request->Texture();

  request->Release();
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(request->BodyText(), "");
  // Unlike a release in flight, one after the end does not turn the result into a failure.
  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->Status(), 200);
  request->Release();
  EXPECT_TRUE(request->Succeeded());
}

TEST_F(HttpReleaseTest, DroppingTheLastPointerInFlightCancelsTheTransfer) {
  MakeLongBodySlow();
  auto client = MakeClient();
  engine::HttpRequestPtr request = client->GetText(Url(tools::ServedHost::kPrimary, kLongPath));
  engine::HttpRequestPtr other = client->GetText(Url(tools::ServedHost::kFallback, kFeedPath));
  ASSERT_TRUE(PollUntilBodyStarts(*client, *request));
  // Read here and not assumed to be 2: the polls above also served the other request, which may be
  // finished by now. Dropping the slow one must lower the count by exactly one in both cases.
  int inFlight = client->InFlightCount();
  request.reset();
  EXPECT_EQ(client->InFlightCount(), inFlight - 1);
  ASSERT_TRUE(PollUntilDone(*client, *other));
  EXPECT_TRUE(other->Succeeded()) << other->ErrorText();
  EXPECT_EQ(client->InFlightCount(), 0);
}

TEST_F(HttpReleaseTest, DroppingARequestBeforeItWasEverPolledIsSafe) {
  auto client = MakeClient();
  engine::HttpRequestPtr sent = client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
  engine::HttpRequestPtr refused = client->GetText("ftp://content.wardlux.com/");
  // The ftp URL is refused, but it too counts as in flight until a poll reports the refusal.
  EXPECT_EQ(client->InFlightCount(), 2);
  sent.reset();
  refused.reset();
  EXPECT_EQ(client->InFlightCount(), 0);
  for (int i = 0; i < 10; ++i)
    client->Poll();
}

TEST_F(HttpReleaseTest, RequestsOutliveTheirClient) {
  MakeLongBodySlow();
  auto client = MakeClient();
  engine::HttpRequestPtr slow = client->GetText(Url(tools::ServedHost::kPrimary, kLongPath));
  engine::HttpRequestPtr refused = client->GetText("not a url");
  // These polls also deliver the refusal of the bad URL, which is why that request keeps its own
  // error text below and not the one about the shutdown.
  ASSERT_TRUE(PollUntilBodyStarts(*client, *slow));
  // Made after the last poll, so it is certainly unfinished when the client goes away.
  engine::HttpRequestPtr unpolled = client->GetText(Url(tools::ServedHost::kFallback, kFeedPath));
  client.reset();

  for (const engine::HttpRequestPtr& request : {slow, unpolled}) {
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
    EXPECT_EQ(request->ErrorText(), "the HTTP client was shut down before the request finished");
    // Releasing has to work with the client already gone.
    request->Release();
  }
  EXPECT_TRUE(refused->IsDone());
  EXPECT_THAT(refused->ErrorText(), ::testing::StartsWith("bad URL"));
}

}  // namespace
}  // namespace wardlux::testing
