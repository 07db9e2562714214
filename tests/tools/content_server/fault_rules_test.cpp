// Each fault as a client sees it on the wire, and how rules are chosen:
// host, path pattern, order and use limits.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "tests/tools/content_server/curl_client.h"
#include "tests/tools/content_server/served_folder_test.h"
#include "tools/content_server/content_server.h"
#include "tools/content_server/fault_rules_json.h"

namespace wardlux::testing {
namespace {

// Drives a running content server over real connections: a test installs rules, sends requests
// with a curl client, then compares what the client received with what the server logged. Rules
// are matched by host and path in list order, and the log records the index of the rule that was
// applied. Log()[0] is the oldest entry, so tests that send several requests depend on their order
// or clear the log in between.
class FaultRulesTest : public ServedFolderTest {
 protected:
  // SetRules takes the whole list, so this replaces whatever was in force and the rule always has
  // index 0.
  void SetRule(const tools::FaultRule& rule) {
    engine::Status status = Server().SetRules({rule});
    ASSERT_TRUE(status.Ok()) << status.ErrorMessage();
  }
};

// Everything else keeps its default. The tests below lean on some of these: a status rule answers
// 500 as text/plain, and a rule applies to both hosts without a use limit.
tools::FaultRule RuleFor(const char* path, tools::FaultAction action) {
  tools::FaultRule rule;
  rule.path = path;
  rule.action = action;
  return rule;
}

TEST_F(FaultRulesTest, DelayHoldsTheAnswerBackAtLeastThatLong) {
  tools::FaultRule rule = RuleFor(kFeedPath, tools::FaultAction::kServe);
  rule.delayMs = 300;
  SetRule(rule);
  auto started = std::chrono::steady_clock::now();
  CurlResponse response = Client()->Get(Url(tools::ServedHost::kPrimary, kFeedPath));
  // The measured span also covers connecting and the handshake, so only a lower bound can be
  // checked: 300 ms of delay means at least 0.3 s.
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.body, FileBytes(kFeedPath));
  EXPECT_GE(seconds, 0.3);
  EXPECT_EQ(Server().Log()[0].rule, 0);
}

TEST_F(FaultRulesTest, StatusRuleSendsItsStatusAndBody) {
  tools::FaultRule rule = RuleFor(kFeedPath, tools::FaultAction::kStatus);
  rule.status = 503;
  rule.body = "busy, try the other host";
  SetRule(rule);
  CurlResponse response = Client()->Get(Url(tools::ServedHost::kPrimary, kFeedPath));
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.status, 503);
  EXPECT_EQ(response.body, "busy, try the other host");
  EXPECT_EQ(response.Header("content-type"), "text/plain; charset=utf-8");
  EXPECT_EQ(Server().Log()[0].status, 503);
  // The outcome tells how delivery went, not what was answered: a 503 that was sent in full counts
  // as served.
  EXPECT_EQ(Server().Log()[0].outcome, tools::RequestOutcome::kServed);
}

// The answer comes wholly from the rule, before any file matters, so a path that would otherwise
// fail can give 200.
TEST_F(FaultRulesTest, StatusRuleNeedsNoFile) {
  tools::FaultRule rule = RuleFor("/not/there.json", tools::FaultAction::kStatus);
  rule.status = 200;
  rule.body = "[]";
  rule.contentType = "application/json";
  SetRule(rule);
  CurlResponse response = Client()->Get(Url(tools::ServedHost::kPrimary, "/not/there.json"));
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "[]");
  EXPECT_EQ(response.Header("content-type"), "application/json");
}

TEST_F(FaultRulesTest, CloseDropsTheConnectionWithoutAnyResponse) {
  for (tools::Transport transport : {tools::Transport::kHttps, tools::Transport::kHttp}) {
    SCOPED_TRACE(transport == tools::Transport::kHttps ? "https" : "http");
    tools::ContentServerOptions options = ServerOptions();
    options.transport = transport;
    RestartServer(options);
    // A fatal failure inside RestartServer returns only from that helper, so it has to be checked
    // here before the server is used.
    ASSERT_FALSE(HasFatalFailure());
    tools::FaultRule rule = RuleFor(kFeedPath, tools::FaultAction::kClose);
    // One use covers the dropped request; the second request below then falls through to the file.
    rule.times = 1;
    SetRule(rule);
    // Built after the restart, because the CA file and the port mappings are those of the server
    // now running.
    CurlClient client(Server().CaFile(), ConnectTo());
    CurlResponse dropped = client.Get(Url(tools::ServedHost::kPrimary, kFeedPath));
    // This code means that the connection was made but ended without a single response byte, which
    // tells the fault apart from a refused connection or a failed handshake.
    EXPECT_EQ(dropped.code, CURLE_GOT_NOTHING) << dropped.errorText;
    EXPECT_EQ(dropped.status, 0);
    EXPECT_TRUE(dropped.body.empty());
    ASSERT_EQ(Server().Log().size(), 1u);
    EXPECT_EQ(Server().Log()[0].outcome, tools::RequestOutcome::kClosed);
    EXPECT_EQ(Server().Log()[0].status, 0);

    // The same client recovers on a new connection once the rule is used up.
    CurlResponse next = client.Get(Url(tools::ServedHost::kPrimary, kFeedPath));
    ASSERT_EQ(next.code, CURLE_OK) << next.errorText;
    EXPECT_EQ(next.body, FileBytes(kFeedPath));
  }
}

TEST_F(FaultRulesTest, AStatusRuleWithALocationIsARedirect) {
  tools::FaultRule rule = RuleFor(kFeedPath, tools::FaultAction::kStatus);
  rule.status = 302;
  rule.location = "http://127.0.0.1:9/elsewhere.json";
  SetRule(rule);
  // The client does not turn on redirect following, so the 302 itself is returned and the address
  // in the location is never contacted.
  CurlResponse response = Client()->Get(Url(tools::ServedHost::kPrimary, kFeedPath));
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.status, 302);
  EXPECT_EQ(response.Header("location"), "http://127.0.0.1:9/elsewhere.json");
}

// The head promises 10000 bytes, 10 arrive, and the connection then stays open and silent. The
// client's own time-out ends the wait, which separates a stall from a truncation, where the server
// closes.
TEST_F(FaultRulesTest, StallSendsPartOfTheBodyThenNothingWhileTheClientWaits) {
  tools::FaultRule rule = RuleFor(kLargePath, tools::FaultAction::kStall);
  rule.sendBytes = 10;
  SetRule(rule);
  auto client = Client();
  // Long enough for a handshake on a loaded machine; the stall outlasts it.
  client->SetTimeout(std::chrono::milliseconds(2000));
  CurlResponse response = client->Get(Url(tools::ServedHost::kPrimary, kLargePath));
  EXPECT_EQ(response.code, CURLE_OPERATION_TIMEDOUT) << response.errorText;
  // The request failed as a whole, yet the status, headers and first bytes had already arrived and
  // remain in the response.
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.Header("content-length"), "10000");
  EXPECT_EQ(response.body, FileBytes(kLargePath).substr(0, 10));
  // curl counts its time-out from a little before the transfer's own clock
  // starts, so the time it reports may fall just short of the time-out.
  EXPECT_GE(response.seconds, 1.8);
  ASSERT_EQ(Server().Log().size(), 1u);
  EXPECT_EQ(Server().Log()[0].outcome, tools::RequestOutcome::kTruncated);
}

TEST_F(FaultRulesTest, TruncatePromisesTheWholeBodyAndSendsLess) {
  const std::string large = FileBytes(kLargePath);
  // Pairs of sendBytes and the bytes expected from a 10000-byte file. -1 means half, 5000; 10 and
  // 0 are taken as they are; 20000 is cut to 9999, one short of the whole, so that even an
  // excessive value still truncates.
  const std::pair<std::int64_t, size_t> cases[] = {{-1, 5000}, {10, 10}, {0, 0}, {20000, 9999}};
  for (const auto& [sendBytes, expected] : cases) {
    SCOPED_TRACE(sendBytes);
    tools::FaultRule rule = RuleFor(kLargePath, tools::FaultAction::kTruncate);
    rule.sendBytes = sendBytes;
    SetRule(rule);
    // The log would otherwise grow with each pass and break the check for exactly one entry.
    Server().ClearLog();
    CurlResponse response = Client()->Get(Url(tools::ServedHost::kFallback, kLargePath));
    // curl reports a partial file when the connection closes before Content-Length is met.
    EXPECT_EQ(response.code, CURLE_PARTIAL_FILE) << response.errorText;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.Header("content-length"), "10000");
    EXPECT_EQ(response.body, large.substr(0, expected));
    ASSERT_EQ(Server().Log().size(), 1u);
    EXPECT_EQ(Server().Log()[0].outcome, tools::RequestOutcome::kTruncated);
  }
}

TEST_F(FaultRulesTest, ChunkedSendsNoContentLengthAndKeepsTheConnection) {
  tools::FaultRule rule = RuleFor(kLargePath, tools::FaultAction::kChunked);
  // 10000 bytes in pieces of 1500 make six full chunks and a last one of 1000, so the uneven end
  // is covered too.
  rule.chunkBytes = 1500;
  SetRule(rule);
  auto client = Client();
  CurlResponse response = client->Get(Url(tools::ServedHost::kPrimary, kLargePath));
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.body, FileBytes(kLargePath));
  EXPECT_EQ(response.Header("transfer-encoding"), "chunked");
  EXPECT_FALSE(response.Header("content-length").has_value());
  CurlResponse next = client->Get(Url(tools::ServedHost::kPrimary, kFeedPath));
  ASSERT_EQ(next.code, CURLE_OK) << next.errorText;
  // An equal local port shows that the second request used the same connection. That works only if
  // the chunked body was properly ended, since no length tells the client where it stops.
  EXPECT_EQ(next.localPort, response.localPort);
  EXPECT_EQ(Server().Log()[0].outcome, tools::RequestOutcome::kServed);
}

// With no data to send, the body consists of the terminating chunk alone; without it the client
// would go on waiting.
TEST_F(FaultRulesTest, ChunkedHandlesAnEmptyFile) {
  WriteFile("/empty.json", "");
  SetRule(RuleFor("/empty.json", tools::FaultAction::kChunked));
  CurlResponse response = Client()->Get(Url(tools::ServedHost::kPrimary, "/empty.json"));
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_TRUE(response.body.empty());
  EXPECT_EQ(response.Header("transfer-encoding"), "chunked");
}

TEST_F(FaultRulesTest, SlowBodyTakesAtLeastItsSizeOverThePace) {
  tools::FaultRule rule = RuleFor(kLargePath, tools::FaultAction::kSlow);
  // At 20000 bytes a second, 10000 bytes need at least half a second. A loaded machine can only
  // add to that, so no upper bound is checked.
  rule.bytesPerSecond = 20000;
  SetRule(rule);
  auto started = std::chrono::steady_clock::now();
  CurlResponse response = Client()->Get(Url(tools::ServedHost::kPrimary, kLargePath));
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(response.code, CURLE_OK) << response.errorText;
  EXPECT_EQ(response.body, FileBytes(kLargePath));
  EXPECT_EQ(response.Header("content-length"), "10000");
  EXPECT_GE(seconds, 10000.0 / 20000.0);
}

TEST_F(FaultRulesTest, SlowBodyLogsAbortedWhenTheClientGivesUp) {
  tools::FaultRule rule = RuleFor(kLargePath, tools::FaultAction::kSlow);
  rule.bytesPerSecond = 1000;
  SetRule(rule);
  {
    // A client that waits one second for ten seconds of body.
    auto client = Client();
    // The body would take 10000 / 1000 = 10 seconds, so the client gives up with most of it unsent
    // and the server still writing.
    client->SetTimeout(std::chrono::milliseconds(1000));
    CurlResponse response = client->Get(Url(tools::ServedHost::kPrimary, kLargePath));
    EXPECT_EQ(response.code, CURLE_OPERATION_TIMEDOUT) << response.errorText;
  }
  // The server notices at its next write, a tenth of a second later.
  for (int i = 0; i < 100 && Server().Log()[0].outcome != tools::RequestOutcome::kAborted; ++i) {
    // The log changes on the server's side some time after the client has gone, so it is polled,
    // for at most 100 x 50 ms = 5 seconds. The check after the loop decides if the time runs out.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(Server().Log()[0].outcome, tools::RequestOutcome::kAborted);
}

TEST_F(FaultRulesTest, TimesLimitsARuleToTheFirstMatchingRequests) {
  tools::FaultRule rule = RuleFor("*.json", tools::FaultAction::kStatus);
  // The two uses are shared by both hosts: the primary feed takes the first, the icon matches no
  // pattern and takes none, the fallback feed takes the second, and the fourth request gets the
  // file.
  rule.times = 2;
  SetRule(rule);
  auto client = Client();
  // An unmatched request in between uses up nothing.
  EXPECT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kFeedPath)).status, 500);
  EXPECT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kIconPath)).status, 200);
  EXPECT_EQ(client->Get(Url(tools::ServedHost::kFallback, kFeedPath)).status, 500);
  EXPECT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kFeedPath)).status, 200);
  ASSERT_EQ(Server().Rules().size(), 1u);
  // The fourth request matched the pattern but found the rule used up, and it is not counted.
  EXPECT_EQ(Server().Rules()[0].uses, 2);
}

TEST_F(FaultRulesTest, HostSelectsWhichListenerARuleAppliesTo) {
  struct Case {
    tools::HostMatch match;
    long primaryStatus;
    long fallbackStatus;
  };
  // Every pass sends the same two requests, one to each listener; a rule for one host must leave
  // the other's answer at 200.
  for (const Case& c :
       {Case{tools::HostMatch::kPrimary, 502, 200}, Case{tools::HostMatch::kFallback, 200, 502},
        Case{tools::HostMatch::kAny, 502, 502}}) {
    SCOPED_TRACE(tools::HostMatchName(c.match));
    tools::FaultRule rule = RuleFor("*", tools::FaultAction::kStatus);
    rule.host = c.match;
    rule.status = 502;
    SetRule(rule);
    auto client = Client();
    EXPECT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kFeedPath)).status, c.primaryStatus);
    EXPECT_EQ(client->Get(Url(tools::ServedHost::kFallback, kFeedPath)).status, c.fallbackStatus);
  }
}

TEST_F(FaultRulesTest, FirstMatchingRuleWinsAndPatternsMatchThePathOnly) {
  // The feed request carries ?x=1, so its full target no longer ends in .json. It gets 404 only if
  // the query is left out of the match; otherwise the catch-all would answer 500.
  tools::FaultRule feeds = RuleFor("/apps/*/feeds/*.json", tools::FaultAction::kStatus);
  feeds.status = 404;
  tools::FaultRule rest = RuleFor("*", tools::FaultAction::kStatus);
  rest.status = 500;
  // Order matters here: with the catch-all first, the feed rule would never be reached.
  ASSERT_TRUE(Server().SetRules({feeds, rest}).Ok());
  auto client = Client();
  EXPECT_EQ(client->Get(Url(tools::ServedHost::kPrimary, std::string(kFeedPath) + "?x=1")).status,
            404);
  EXPECT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kIconPath)).status, 500);
  std::vector<tools::LoggedRequest> log = Server().Log();
  EXPECT_EQ(log[0].rule, 0);
  EXPECT_EQ(log[1].rule, 1);
  Server().ClearRules();
  EXPECT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kIconPath)).status, 200);
}

TEST_F(FaultRulesTest, RulesLoadFromAFileInBothForms) {
  TempDir scratch;
  const std::pair<const char*, const char*> files[] = {
      {"object", R"({"rules": [{"host": "fallback", "path": "*.json", "action": "status",
                                "status": 418, "body": "teapot", "times": 1}]})"},
      {"bare array", R"([{"host": "fallback", "path": "*.json", "action": "status",
                          "status": 418, "body": "teapot", "times": 1}])"},
  };
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    std::filesystem::path file = scratch.Path() / "rules.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the server reads it. The second pass overwrites the first form.
    std::ofstream(file) << text;
    // Loading replaces the rules and starts their use counts afresh; otherwise the rule, used up
    // in the first pass, could not answer 418 in the second.
    engine::Status loaded = Server().LoadRulesFile(file);
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    auto client = Client();
    // The rule names the fallback host, so this request neither matches nor spends its single use.
    EXPECT_EQ(client->Get(Url(tools::ServedHost::kPrimary, kFeedPath)).status, 200);
    CurlResponse hit = client->Get(Url(tools::ServedHost::kFallback, kFeedPath));
    EXPECT_EQ(hit.status, 418);
    EXPECT_EQ(hit.body, "teapot");
    EXPECT_EQ(client->Get(Url(tools::ServedHost::kFallback, kFeedPath)).status, 200);
  }
  EXPECT_FALSE(Server().LoadRulesFile(scratch.Path() / "missing.json").Ok());
}

// A rule set is taken whole or not at all: after every refusal the earlier 503 rule must still be
// the only one.
TEST_F(FaultRulesTest, RefusedRulesLeaveTheRulesInForce) {
  tools::FaultRule kept = RuleFor("*", tools::FaultAction::kStatus);
  kept.status = 503;
  SetRule(kept);
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "rules"},
      {"wrong shape", R"({"rules": {"path": "*"}})"},
      {"unknown action", R"({"rules": [{"action": "explode"}]})"},
      {"unknown host", R"({"rules": [{"host": "tertiary"}]})"},
      {"status out of range", R"({"rules": [{"action": "status", "status": 999}]})"},
      {"negative delay", R"({"rules": [{"delayMs": -5}]})"},
      {"zero pace", R"({"rules": [{"action": "slow", "bytesPerSecond": 0}]})"},
      {"zero chunk", R"({"rules": [{"action": "chunked", "chunkBytes": 0}]})"},
      {"negative times", R"({"rules": [{"times": -1}]})"},
      {"empty path", R"({"rules": [{"path": ""}]})"},
      {"misspelt member", R"({"rules": [{"dealyMs": 4000}]})"},
      {"unknown top-level member", R"({"rule": [{"delayMs": 4000}]})"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    engine::Status status = Server().SetRulesJson(text);
    EXPECT_FALSE(status.Ok());
    // The message is asked for only when there is an error. Should a bad set be accepted, the
    // expression yields true and the check fails without touching the message.
    EXPECT_FALSE(status.Ok() ? true : status.ErrorMessage().empty());
  }
  ASSERT_EQ(Server().Rules().size(), 1u);
  EXPECT_EQ(Server().Rules()[0].rule.status, 503);
  // The empty object is a valid rule made of defaults, so the fault lies in the second entry, and
  // the message counts from zero.
  engine::Status named = Server().SetRulesJson(R"({"rules": [{}, {"action": "explode"}]})");
  ASSERT_FALSE(named.Ok());
  EXPECT_NE(named.ErrorMessage().find("rules[1]"), std::string::npos) << named.ErrorMessage();
}

TEST_F(FaultRulesTest, AnUnknownMemberIsNamedAndTheAdminAnswerReadsBack) {
  for (const char* text : {R"({"rules": [{"path": "*"}, {"path": "*.json", "dealyMs": 4000}]})",
                           R"([{"path": "*"}, {"path": "*.json", "dealyMs": 4000}])"}) {
    SCOPED_TRACE(text);
    engine::Status status = Server().SetRulesJson(text);
    ASSERT_FALSE(status.Ok());
    // The text searched for starts at the index because the two forms may name the list
    // differently in front of it.
    EXPECT_NE(status.ErrorMessage().find("[1].dealyMs: unknown member"), std::string::npos)
        << status.ErrorMessage();
  }
  // What GET /rules answers, "uses" included, is a rules file itself.
  ASSERT_TRUE(Server().SetRulesJson(R"({"rules": [{"path": "*.json", "delayMs": 10}]})").Ok());
  // The answer includes the use count, which is not a setting, so the reader has to accept that
  // member even though it refuses unknown ones.
  const std::string answered = tools::FormatFaultRulesJson(Server().Rules());
  engine::Status again = Server().SetRulesJson(answered);
  ASSERT_TRUE(again.Ok()) << again.ErrorMessage() << " in " << answered;
  ASSERT_EQ(Server().Rules().size(), 1u);
  EXPECT_EQ(Server().Rules()[0].rule.delayMs, 10);
}

TEST_F(FaultRulesTest, HeldRequestsShowAsPendingAndStopCutsTheirDelayShort) {
  tools::FaultRule rule = RuleFor("*", tools::FaultAction::kServe);
  rule.delayMs = 120000;
  SetRule(rule);
  std::atomic<CURLcode> code{CURLE_OK};
  // Everything taken from the fixture is copied on the test's thread before the new one starts.
  // Only the atomic result is shared, and it outlives the thread because of the join below.
  std::thread request([&code, ca = Server().CaFile(), connectTo = ConnectTo(),
                       url = Url(tools::ServedHost::kPrimary, kFeedPath)] {
    CurlClient client(ca, connectTo);
    code = client.Get(url).code;
  });
  // Stop must not come before the request has reached the server, so this waits up to 500 x 10 ms
  // = 5 seconds for its log entry, which appears while the answer is still held.
  for (int i = 0; i < 500 && Server().Log().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Copied before Stop, because stopping turns the same entry from pending into closed.
  std::vector<tools::LoggedRequest> held = Server().Log();
  auto stopping = std::chrono::steady_clock::now();
  Server().Stop();
  request.join();
  // Bounded only against the rule's two minutes: a Stop that waited for the
  // delay would take all of them.
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(60));
  EXPECT_NE(code.load(), CURLE_OK);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].outcome, tools::RequestOutcome::kPending);
  EXPECT_EQ(held[0].status, 0);
  EXPECT_EQ(Server().Log()[0].outcome, tools::RequestOutcome::kClosed);
}

}  // namespace
}  // namespace wardlux::testing
