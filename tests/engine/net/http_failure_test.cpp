// How each way a response can go wrong is reported: the failure kind, the
// status, the error text and what is kept of the body. Every fault comes
// from the real server's rules.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/net/http_client.h"
#include "tests/engine/net/net_server_test.h"

namespace wardlux::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Drives an HTTP client against the test server and checks how a request ends when its answer is
// bad, late, too large or never comes. A test sets a rule on the server, starts a request, polls
// the client until the request is done, and then reads the failure kind, status, error text, body
// and texture. Nothing is final before that poll, so the result is looked at only once the request
// reports done. The later tests cover URLs that fail before anything is sent, and a connection
// that outlives an error status.
class HttpFailureTest : public NetServerTest {};

// One row of the fault table: what to ask for, how the server should misbehave, and what the
// request must report afterwards.
struct FaultCase {
  const char* name;
  std::string path;
  // Without a rule the server answers as it normally would, with the file or with its own 404.
  std::optional<tools::FaultRule> rule;
  engine::HttpResponseKind kind;
  engine::HttpFailure failure;
  int status;
  // Part of the error text, or the whole of it when exact is set.
  std::string text;
  bool exact;
  // The body as kept; none means the file's own bytes.
  std::optional<std::string> body;
};

// Makes the server answer the path with this status and page in place of the file.
tools::FaultRule StatusRule(const std::string& path, int status, std::string body) {
  tools::FaultRule rule = RuleFor(path, tools::FaultAction::kStatus);
  rule.status = status;
  rule.body = std::move(body);
  return rule;
}

// A chunked answer carries no Content-Length, so the client cannot know the size beforehand and
// has to count the bytes as they arrive.
tools::FaultRule ChunkedRule(const std::string& path) {
  tools::FaultRule rule = RuleFor(path, tools::FaultAction::kChunked);
  rule.chunkBytes = 1000;
  return rule;
}

// Compared as the whole error text, so the number here has to change together with the body limit
// that the limited settings give the client.
const std::string kTooLargeText = "the body is over the limit of 4096 bytes";

// The rows also fix which failure wins and what is kept. A page over the limit counts as too large
// even under status 500, and the status is still reported. Error pages and undecodable pictures
// keep their bytes, while broken connections and oversized bodies leave an empty body. A
// connection dropped before any reply has status 0, but one cut off mid-body keeps the 200 that
// had already arrived.
std::vector<FaultCase> FaultCases() {
  return {
      {"error status keeps its page", kFeedPath,
       StatusRule(kFeedPath, 404, "<h1>No such feed</h1>"), engine::HttpResponseKind::kText,
       engine::HttpFailure::kHttpError, 404, "HTTP/1.1 404 Not Found", true,
       "<h1>No such feed</h1>"},
      {"error status on a picture is not decoded", kPicturePath,
       StatusRule(kPicturePath, 503, "busy"), engine::HttpResponseKind::kPicture,
       engine::HttpFailure::kHttpError, 503, "HTTP/1.1 503 Service Unavailable", true, "busy"},
      {"missing file", "/no/such/file.json", std::nullopt, engine::HttpResponseKind::kText,
       engine::HttpFailure::kHttpError, 404, "HTTP/1.1 404 Not Found", true, std::nullopt},
      {"dropped connection", kFeedPath, RuleFor(kFeedPath, tools::FaultAction::kClose),
       engine::HttpResponseKind::kText, engine::HttpFailure::kConnectionError, 0, "reply", false,
       ""},
      {"truncated body", kAtLimitPath, RuleFor(kAtLimitPath, tools::FaultAction::kTruncate),
       engine::HttpResponseKind::kText, engine::HttpFailure::kConnectionError, 200, "closed", false,
       ""},
      {"truncated picture", kPicturePath, RuleFor(kPicturePath, tools::FaultAction::kTruncate),
       engine::HttpResponseKind::kPicture, engine::HttpFailure::kConnectionError, 200, "closed",
       false, ""},
      {"undecodable picture", kNotAPicturePath, std::nullopt, engine::HttpResponseKind::kPicture,
       engine::HttpFailure::kDecodeError, 200, "neither PNG nor JPEG", false, std::nullopt},
      {"over the limit with a length", kOverLimitPath, std::nullopt,
       engine::HttpResponseKind::kText, engine::HttpFailure::kTooLarge, 200, kTooLargeText, true,
       ""},
      {"over the limit chunked", kOverLimitPath, ChunkedRule(kOverLimitPath),
       engine::HttpResponseKind::kText, engine::HttpFailure::kTooLarge, 200, kTooLargeText, true,
       ""},
      {"error page over the limit", kFeedPath,
       StatusRule(kFeedPath, 500, std::string(kTestBodyLimit + 1, 'x')),
       engine::HttpResponseKind::kText, engine::HttpFailure::kTooLarge, 500, kTooLargeText, true,
       ""},
      {"at the limit with a length", kAtLimitPath, std::nullopt, engine::HttpResponseKind::kText,
       engine::HttpFailure::kNone, 200, "", true, std::nullopt},
      {"at the limit chunked", kAtLimitPath, ChunkedRule(kAtLimitPath),
       engine::HttpResponseKind::kText, engine::HttpFailure::kNone, 200, "", true, std::nullopt},
      {"picture sent chunked", kPicturePath, ChunkedRule(kPicturePath),
       engine::HttpResponseKind::kPicture, engine::HttpFailure::kNone, 200, "", true, std::nullopt},
  };
}

TEST_F(HttpFailureTest, EachFaultIsReportedAsItsKind) {
  // One client serves the whole table, so a broken transfer must not spoil the requests after it.
  engine::HttpClient client(LimitedSettings());
  for (const FaultCase& fault : FaultCases()) {
    SCOPED_TRACE(fault.name);
    // Rows share paths, so old rules have to go first: the truncated body row sets a rule on the
    // same path that the row at the limit with a length later expects to be served whole.
    Server().ClearRules();
    if (fault.rule)
      SetRule(*fault.rule);
    engine::HttpRequestPtr request =
        client.Get(Url(tools::ServedHost::kPrimary, fault.path), fault.kind);
    // Stops the whole test on failure, because the fields read below mean nothing until the
    // request is done.
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_EQ(request->Failure(), fault.failure)
        << engine::HttpFailureName(request->Failure()) << ": " << request->ErrorText();
    EXPECT_EQ(request->Succeeded(), fault.failure == engine::HttpFailure::kNone);
    EXPECT_EQ(request->Status(), fault.status);
    if (fault.exact) {
      EXPECT_EQ(request->ErrorText(), fault.text);
    } else {
      EXPECT_THAT(request->ErrorText(), HasSubstr(fault.text));
    }
    if (fault.body) {
      EXPECT_EQ(request->BodyText(), *fault.body);
    } else if (fault.path != "/no/such/file.json") {
      // The missing path has no file to compare with, and the page the server makes up for it is
      // left unchecked.
      EXPECT_EQ(request->BodyText(), FileBytes(fault.path));
    }
    // A texture must exist exactly when a picture was asked for and the request succeeded; a text
    // request has none even on success.
    EXPECT_EQ(request->Texture() != nullptr,
              request->Succeeded() && fault.kind == engine::HttpResponseKind::kPicture);
  }
}

TEST_F(HttpFailureTest, ThePictureSizeLimitReachesTheDecoder) {
  engine::HttpClientSettings settings = ClientSettings();
  settings.maxPicturePixels = 5;  // the picture has 6
  engine::HttpClient client(settings);
  engine::HttpRequestPtr request =
      client.GetPicture(Url(tools::ServedHost::kPrimary, kPicturePath));
  ASSERT_TRUE(PollUntilDone(client, *request));
  // The picture arrived whole with status 200, so the refusal counts as a decoding failure and not
  // as a body over the byte limit.
  EXPECT_EQ(request->Failure(), engine::HttpFailure::kDecodeError) << request->ErrorText();
  EXPECT_EQ(request->Status(), 200);
  EXPECT_THAT(request->ErrorText(), HasSubstr("limit"));
  EXPECT_EQ(request->Texture(), nullptr);
}

TEST_F(HttpFailureTest, AServerSlowerThanTheTimeOutFailsAsAConnectionError) {
  tools::FaultRule rule = RuleFor(kFeedPath, tools::FaultAction::kServe);
  rule.delayMs = 5000;
  SetRule(rule);
  auto client = MakeClient();
  engine::HttpRequestPtr request =
      client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath), 0.3);
  ASSERT_TRUE(PollUntilDone(*client, *request));
  EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
  EXPECT_THAT(request->ErrorText(), HasSubstr("timed out"));
  EXPECT_EQ(request->BodyText(), "");
}

TEST_F(HttpFailureTest, TheTimeOutCoversTheWholeBodyNotOnlyTheFirstByte) {
  tools::FaultRule rule = RuleFor(kLongPath, tools::FaultAction::kSlow);
  rule.bytesPerSecond = 2000;  // ten seconds for the whole body
  SetRule(rule);
  auto client = MakeClient();
  engine::HttpRequestPtr request =
      client->GetText(Url(tools::ServedHost::kPrimary, kLongPath), 1.0);
  ASSERT_TRUE(PollUntilDone(*client, *request));
  EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
  EXPECT_THAT(request->ErrorText(), HasSubstr("timed out"));
}

struct StallCase {
  const char* name;
  tools::FaultRule rule;
};

// Lets 100 bytes of the body through before the silence, so the stall begins after the transfer
// has already received something.
tools::FaultRule StallRule(const std::string& path) {
  tools::FaultRule rule = RuleFor(path, tools::FaultAction::kStall);
  rule.sendBytes = 100;
  return rule;
}

// Holds the answer back for a minute, far longer than the stall time of one second used with it,
// so the stall is what ends the request.
tools::FaultRule SilentRule(const std::string& path) {
  tools::FaultRule rule = RuleFor(path, tools::FaultAction::kServe);
  rule.delayMs = 60000;
  return rule;
}

TEST_F(HttpFailureTest, ATransferThatReceivesNothingForTheStallTimeFailsWithoutATimeOut) {
  const StallCase cases[] = {
      {"stalled mid-body", StallRule(kLongPath)},
      {"no answer at all", SilentRule(kLongPath)},
  };
  engine::HttpClientSettings settings = ClientSettings();
  // No time-out is passed to the requests below, which leaves the stall time to end them.
  settings.stallSeconds = 1;
  engine::HttpClient client(settings);
  for (const StallCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetRule(c.rule);
    // Taken before the request starts, so the measured span cannot come out shorter than the
    // client's own wait.
    const auto sent = std::chrono::steady_clock::now();
    engine::HttpRequestPtr request = client.GetText(Url(tools::ServedHost::kPrimary, kLongPath));
    ASSERT_TRUE(PollUntilDone(client, *request, 10000));
    // Only a lower bound is checked: a busy machine can stretch the wait, but a stall reported in
    // under a second would be wrong.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1));
    EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
    EXPECT_EQ(request->ErrorText(), "the transfer stalled: next to nothing received for 1 s");
    // The 100 bytes received before the stall are not handed out as a body.
    EXPECT_EQ(request->BodyText(), "");
  }
}

// The counterpart of the stall test: the transfer lasts longer than the stall time, yet bytes keep
// coming, so the length of the transfer alone must not end it.
TEST_F(HttpFailureTest, ASlowTransferThatKeepsReceivingIsNoStall) {
  tools::FaultRule rule = RuleFor(kLongPath, tools::FaultAction::kSlow);
  rule.bytesPerSecond = 3500;  // nearly six seconds for the whole body
  SetRule(rule);
  engine::HttpClientSettings settings = ClientSettings();
  // Twice the stall time passes, while a busy machine (a sanitizer build on
  // two loaded cores) may take over a second for the handshake or between
  // two polls without the transfer having stalled.
  settings.stallSeconds = 3;
  engine::HttpClient client(settings);
  engine::HttpRequestPtr request = client.GetText(Url(tools::ServedHost::kPrimary, kLongPath));
  ASSERT_TRUE(PollUntilDone(client, *request));
  EXPECT_TRUE(request->Succeeded()) << request->ErrorText();
  EXPECT_EQ(request->BodyText(), FileBytes(kLongPath));
}

// Reads freshly constructed settings, because the tests above put their own stall time in place of
// the default.
TEST_F(HttpFailureTest, TheStallTimeIsAMinuteUnlessSetOtherwise) {
  EXPECT_EQ(engine::HttpClientSettings{}.stallSeconds, 60);
}

TEST_F(HttpFailureTest, NoServerListeningIsAConnectionError) {
  auto client = MakeClient();
  // Port 1 on the local machine is expected to have no listener, so the connection is refused and,
  // with no response at all, the status stays 0.
  engine::HttpRequestPtr request = client->GetText("http://127.0.0.1:1/feed.json");
  ASSERT_TRUE(PollUntilDone(*client, *request));
  EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
  EXPECT_EQ(request->Status(), 0);
  EXPECT_THAT(request->ErrorText(), HasSubstr("127.0.0.1"));
}

TEST_F(HttpFailureTest, AnUnusableUrlFailsInTheNextPollWithoutBeingSent) {
  // The last URL gives its length, 31, because a string built from the bare literal would stop at
  // the NUL and become a usable URL. The others cover an empty string, a missing scheme or host,
  // schemes other than http and https, and a space.
  const std::string kUrls[] = {
      "",
      "not a url",
      "ftp://content.wardlux.com/feed.json",
      "file:///etc/passwd",
      "https://",
      "https://content.wardlux.com/with space",
      std::string("https://content.wardlux.com/a\0b", 31),
  };
  auto client = MakeClient();
  for (const std::string& url : kUrls) {
    SCOPED_TRACE(url);
    engine::HttpRequestPtr request = client->GetText(url);
    // Even a hopeless URL is not failed inside GetText. The request counts as in flight until a
    // poll, so callers see bad URLs end the same way as other requests.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(client->InFlightCount(), 1);
    client->Poll();
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Failure(), engine::HttpFailure::kConnectionError);
    EXPECT_THAT(request->ErrorText(), StartsWith("bad URL \""));
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(client->InFlightCount(), 0);
  }
  // After all seven URLs the server must have logged no request.
  EXPECT_TRUE(Server().Log().empty());
}

TEST_F(HttpFailureTest, ControlCharactersOfABadUrlAreEscapedInTheMessage) {
  auto client = MakeClient();
  engine::HttpRequestPtr request =
      client->GetText(std::string("https://content.wardlux.com/a\0b\n", 32));
  client->Poll();
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->ErrorText(),
            "bad URL \"https://content.wardlux.com/a\\x00b\\x0a\": the URL contains a NUL "
            "character");
}

TEST_F(HttpFailureTest, ALongBadUrlIsShortenedInTheMessage) {
  auto client = MakeClient();
  // The URL is 9 + 5000 = 5009 characters long. The message must stay under 300 and still give the
  // reason, so it is the URL that gets cut and not the explanation after it.
  engine::HttpRequestPtr request = client->GetText("gopher://" + std::string(5000, 'a'));
  client->Poll();
  ASSERT_TRUE(request->IsDone());
  EXPECT_LT(request->ErrorText().size(), 300u);
  EXPECT_THAT(request->ErrorText(), HasSubstr("only http and https"));
}

TEST_F(HttpFailureTest, TheConnectionIsStillUsableAfterAnErrorStatus) {
  auto client = MakeClient();
  tools::FaultRule rule = StatusRule(kFeedPath, 404, "gone");
  // The rule is used up by the first request, so the second one to the same path gets the real
  // file.
  rule.times = 1;
  SetRule(rule);
  engine::HttpRequestPtr first = client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
  ASSERT_TRUE(PollUntilDone(*client, *first));
  EXPECT_EQ(first->Status(), 404);
  engine::HttpRequestPtr second = client->GetText(Url(tools::ServedHost::kPrimary, kFeedPath));
  ASSERT_TRUE(PollUntilDone(*client, *second));
  EXPECT_TRUE(second->Succeeded()) << second->ErrorText();
  auto log = Server().Log();
  // Checked with ASSERT because the next line indexes both entries.
  ASSERT_EQ(log.size(), 2u);
  // The same remote port in both entries means that both requests came over one connection.
  // Reading the error page to its end is what leaves that connection fit for the second request.
  EXPECT_EQ(log[0].remotePort, log[1].remotePort);
}

}  // namespace
}  // namespace wardlux::testing
