// Ads loaded from the sample ad servers on the loopback content server: a
// fill of every kind from both networks, the extras in the request, and
// every way a load fails, each made with the server's fault rules.

#include "platform/ads/ad_server_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <thread>

#include "engine/core/task.h"
#include "engine/net/http_client_service.h"
#include "platform/ads/ad_server_client_service.h"
#include "tests/support/content_server_fixture.h"
#include "tests/support/test_case_name.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {

inline void PrintTo(platform::AdLoadErrorKind kind, std::ostream* out) {
  *out << platform::AdLoadErrorKindName(kind);
}

namespace {

using platform::AdKind;
using platform::AdLoadErrorKind;

// Requests to these servers turn up in the fixture server's log, so the client settings have to
// lead them there instead of to the network.
constexpr const char* kPrimaryServer = "https://content.wardlux.com/ads/primary";
constexpr const char* kSecondaryServer = "https://content.wardlux.com/ads/secondary";

// Drives an ad client on top of an HTTP client against the fixture's server. Nothing advances by
// itself: a load moves on when the tests poll both clients, and its outcome is read from the
// returned load or from a callback.
class AdServerClientTest : public ContentServerFixture {
 protected:
  void SetUp() override {
    ContentServerFixture::SetUp();
    // The settings come from the base fixture, so they are read after its own set-up has run.
    engine::HttpClientSettings settings = ClientSettings();
    settings.stallSeconds = 2;
    http_ = std::make_unique<engine::HttpClient>(settings);
    ads_ = std::make_unique<platform::AdServerClient>(*http_);
  }
  void TearDown() override {
    // Torn down in reverse order: the ad client holds a reference to the HTTP client, so it goes
    // first, and the server goes last.
    ads_.reset();
    http_.reset();
    ContentServerFixture::TearDown();
  }

  // A request that can be sent as it is; the tests change the one part they are about.
  static platform::AdRequest Request(AdKind kind, const char* server = kPrimaryServer) {
    platform::AdRequest request;
    request.serverUrl = server;
    request.unitId = "ca-app-pub-7315962800194467/4690127758";
    request.kind = kind;
    return request;
  }

  // One frame's polls, HTTP client first, as the runtime runs them.
  void PollOnce() {
    http_->Poll();
    ads_->Poll();
  }
  // Polls a millisecond apart until `done` holds; frames follow real
  // network time here, so the budget is generous.
  bool PollUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    // The condition can be evaluated several times in a round and once more at the end, so it must
    // have no side effects. With a 1 ms sleep per round the default budget is at least 20 s, and a
    // condition that already holds costs no poll.
    for (int i = 0; i < maxFrames && !done(); ++i) {
      PollOnce();
      if (!done())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Running out of budget marks the test as failed but still returns the load, so callers that
  // need an outcome check it themselves.
  platform::AdLoadPtr LoadAndWait(platform::AdRequest request) {
    platform::AdLoadPtr load = ads_->Load(std::move(request));
    EXPECT_TRUE(PollUntil([&] { return load->IsDone(); }));
    return load;
  }
  void SetRule(tools::FaultRule rule) {
    engine::Status set = Server().SetRules({std::move(rule)});
    // The assertion leaves just this helper. The test body goes on, already marked as failed.
    ASSERT_TRUE(set.Ok()) << set.ErrorMessage();
  }
  static tools::FaultRule Rule(const std::string& path, tools::FaultAction action) {
    tools::FaultRule rule;
    rule.path = path;
    rule.action = action;
    return rule;
  }

  std::unique_ptr<engine::HttpClient> http_;
  std::unique_ptr<platform::AdServerClient> ads_;
};

// One network and kind with the creative expected from it. `shown` is the size asked for, while
// `width` and `height` are the size the answer must state.
struct FillCase {
  const char* what;
  const char* server;
  AdKind kind;
  engine::PictureFit shown;
  int width;
  int height;
  double watchSeconds;
};

// gtest prints the parameter through this, so failures show the case's description and not its raw
// bytes.
void PrintTo(const FillCase& c, std::ostream* out) {
  *out << c.what;
}

class AdServerFillTest : public AdServerClientTest,
                         public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdServerFillTest, LoadsTheCreativeReducedToItsShownSize) {
  const FillCase& c = GetParam();
  platform::AdRequest request = Request(c.kind, c.server);
  request.shownSize = c.shown;
  platform::AdLoadPtr load = LoadAndWait(request);
  const platform::AdCreative* creative = load->Creative();
  ASSERT_NE(creative, nullptr) << load->Error()->message;
  EXPECT_EQ(creative->kind, c.kind);
  EXPECT_EQ(creative->width, c.width);
  EXPECT_EQ(creative->height, c.height);
  // The time to watch comes from the server's answer and is 0 for the kinds that earn nothing.
  EXPECT_DOUBLE_EQ(creative->watchSeconds, c.watchSeconds);
  EXPECT_TRUE(creative->clickUrl.starts_with("https://content.wardlux.com/ads/click/"))
      << creative->clickUrl;
  ASSERT_NE(creative->picture, nullptr);
  // The creatives have two pixels per density-independent pixel; shown at
  // half that they arrive halved.
  EXPECT_EQ(creative->picture->Width(), c.shown.width);
  EXPECT_EQ(creative->picture->Height(), c.shown.height);
  // Both clients must be idle once the load is done, so neither the answer nor the picture leaves
  // a transfer behind.
  EXPECT_EQ(ads_->InFlightCount(), 0);
  EXPECT_EQ(http_->InFlightCount(), 0);
}

// The three kinds from each of the two servers. The networks differ in their banner heights, 50
// and 100, and in their watch times, 15 and 10 s, so an answer from the wrong server would not
// pass. Test names may hold letters, digits and underscores, so the descriptions go through
// TestCaseName.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AdServerFillTest,
    ::testing::Values(
        FillCase{"primary banner", kPrimaryServer, AdKind::kBanner, {320, 50}, 320, 50, 0},
        FillCase{
            "primary interstitial", kPrimaryServer, AdKind::kInterstitial, {360, 640}, 360, 640, 0},
        FillCase{"primary rewarded", kPrimaryServer, AdKind::kRewarded, {360, 640}, 360, 640, 15},
        FillCase{"secondary banner", kSecondaryServer, AdKind::kBanner, {320, 100}, 320, 100, 0},
        FillCase{"secondary interstitial",
                 kSecondaryServer,
                 AdKind::kInterstitial,
                 {360, 640},
                 360,
                 640,
                 0},
        FillCase{
            "secondary rewarded", kSecondaryServer, AdKind::kRewarded, {360, 640}, 360, 640, 10}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return TestCaseName(info.param.what); });

TEST_F(AdServerClientTest, TheRequestCarriesTheUnitTheKindAndTheExtras) {
  platform::AdRequest request = Request(AdKind::kInterstitial);
  request.extras = {{"npa", "1"}};
  platform::AdLoadPtr load = LoadAndWait(request);
  ASSERT_NE(load->Creative(), nullptr) << load->Error()->message;
  std::vector<tools::LoggedRequest> log = Server().Log();
  // Asserted and not just expected, because the entries are indexed below.
  ASSERT_EQ(log.size(), 2u) << "the answer, then the picture";
  EXPECT_EQ(log[0].path, "/ads/primary/interstitial.json");
  // The log holds the query as it was sent, still encoded, with the extra after the unit and the
  // kind.
  EXPECT_EQ(log[0].query, "unit=ca-app-pub-7315962800194467%2F4690127758&kind=interstitial&npa=1");
  EXPECT_TRUE(log[1].path.starts_with("/ads/primary/creatives/interstitial_")) << log[1].path;
}

// A server fault and the error it must lead to. `status` is the HTTP status of the response that
// failed, or 0 where the connection was at fault and no status is reported.
struct FailureCase {
  const char* what;
  tools::FaultRule rule;
  AdLoadErrorKind kind;
  int status;
  // A word the message must hold.
  const char* says;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.what;
}

// Takes the fields that the cases vary, with defaults for those that an action does not need. The
// content type is JSON for the picture rules too.
tools::FaultRule MakeRule(const char* path, tools::FaultAction action, int status = 500,
                          std::string body = "", std::int64_t bytesPerSecond = 1024) {
  tools::FaultRule rule;
  rule.path = path;
  rule.action = action;
  rule.status = status;
  rule.body = std::move(body);
  rule.contentType = "application/json";
  rule.bytesPerSecond = bytesPerSecond;
  return rule;
}

// The two patterns split a load into its steps. A rule on the answers stops it at the first
// request, while one on the creatives lets the real answer through and breaks the picture that
// follows.
constexpr const char* kAnswers = "/ads/primary/*.json";
constexpr const char* kCreatives = "/ads/primary/creatives/*";

class AdServerFailureTest : public AdServerClientTest,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AdServerFailureTest, FailsTheLoadWithItsKindAndAMessage) {
  const FailureCase& c = GetParam();
  // The rule has to be in place before the load starts, or the first request could get the normal
  // answer.
  SetRule(c.rule);
  platform::AdRequest request = Request(AdKind::kRewarded);
  // Short enough for the slow case to run into it: at 20 bytes per second about 20 bytes have come
  // when the second is up.
  request.timeoutSeconds = 1.0;
  platform::AdLoadPtr load = LoadAndWait(request);
  // Error is null while a load is pending, so a load that ran out of budget must be told apart
  // from one that brought an ad.
  ASSERT_TRUE(load->IsDone());
  const platform::AdLoadError* error = load->Error();
  ASSERT_NE(error, nullptr) << "an ad loaded";
  EXPECT_EQ(error->kind, c.kind) << error->message;
  EXPECT_EQ(error->status, c.status) << error->message;
  EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
  // A failed load must not leave its transfer open, which matters most for the slow answer that
  // was still arriving.
  EXPECT_EQ(http_->InFlightCount(), 0);
}

// Status 200 does not mean success: no fill, a malformed answer and a bad picture all carry it.
// The oversized answer is valid JSON that says no_fill, so it must be refused for its size and not
// reported as no fill. The expected word tells the failing step, "ad server" for the answer and
// "ad picture" for the creative.
INSTANTIATE_TEST_SUITE_P(
    Faults, AdServerFailureTest,
    ::testing::Values(
        FailureCase{"no fill",
                    MakeRule(kAnswers, tools::FaultAction::kStatus, 200, R"({"status":"no_fill"})"),
                    AdLoadErrorKind::kNoFill, 200, "no fill"},
        FailureCase{"server error", MakeRule(kAnswers, tools::FaultAction::kStatus, 500),
                    AdLoadErrorKind::kHttpStatus, 500, "500"},
        FailureCase{"dropped connection", MakeRule(kAnswers, tools::FaultAction::kClose),
                    AdLoadErrorKind::kConnection, 0, "ad server"},
        FailureCase{"slow answer past the time-out",
                    MakeRule(kAnswers, tools::FaultAction::kSlow, 500, "", 20),
                    AdLoadErrorKind::kConnection, 0, "ad server"},
        FailureCase{"malformed answer",
                    MakeRule(kAnswers, tools::FaultAction::kStatus, 200, R"({"status":"fill",)"),
                    AdLoadErrorKind::kMalformedAnswer, 200, "malformed"},
        FailureCase{"oversized answer",
                    MakeRule(kAnswers, tools::FaultAction::kStatus, 200,
                             R"({"status":"no_fill","pad":")" + std::string(100000, 'x') + "\"}"),
                    AdLoadErrorKind::kMalformedAnswer, 200, "bytes"},
        FailureCase{"picture that does not decode",
                    MakeRule(kCreatives, tools::FaultAction::kStatus, 200, "not a picture"),
                    AdLoadErrorKind::kBadPicture, 200, "ad picture"},
        FailureCase{"picture missing", MakeRule(kCreatives, tools::FaultAction::kStatus, 404),
                    AdLoadErrorKind::kHttpStatus, 404, "ad picture"},
        FailureCase{"picture cut short", MakeRule(kCreatives, tools::FaultAction::kTruncate),
                    AdLoadErrorKind::kConnection, 0, "ad picture"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
      return TestCaseName(info.param.what);
    });

TEST_F(AdServerClientTest, AnAnswerOverTheClientsBodyLimitIsMalformed) {
  engine::HttpClientSettings settings = ClientSettings();
  // Here the HTTP client itself cuts the answer off at 100 bytes. That must still come out as a
  // malformed answer and not as a connection error.
  settings.maxBodyBytes = 100;
  engine::HttpClient small(settings);
  platform::AdServerClient ads(small);
  platform::AdLoadPtr load = ads.Load(Request(AdKind::kRewarded));
  // Polls by hand, since the fixture's helpers drive its own pair of clients and not these two.
  for (int i = 0; i < 20000 && !load->IsDone(); ++i) {
    small.Poll();
    ads.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(load->Error(), nullptr);
  EXPECT_EQ(load->Error()->kind, AdLoadErrorKind::kMalformedAnswer) << load->Error()->message;
}

TEST_F(AdServerClientTest, TheCallbackRunsOnceFromThePollAndMayLoadAgain) {
  int calls = 0;
  platform::AdLoadPtr second;
  platform::AdLoadPtr first =
      ads_->Load(Request(AdKind::kBanner), [&](platform::AdLoadResult result) {
        // Starts a load from inside the callback, while the client is still in its poll. The
        // client has to cope with its set of loads growing at that point.
        ++calls;
        EXPECT_TRUE(std::holds_alternative<platform::AdCreative>(result));
        second = ads_->Load(Request(AdKind::kInterstitial));
      });
  // Load returns before its callback can run, so a caller can store the returned pointer first.
  // Until a poll finishes the load it has neither a creative nor an error.
  EXPECT_EQ(calls, 0) << "never inside Load";
  EXPECT_EQ(first->Creative(), nullptr);
  EXPECT_EQ(first->Error(), nullptr);
  // `second` is null until the first load's callback has run, so it is tested before it is used.
  ASSERT_TRUE(PollUntil([&] { return second && second->IsDone(); }));
  // The second load was given no callback, so a count of 2 would mean that the first one was
  // called again.
  EXPECT_EQ(calls, 1);
  EXPECT_NE(second->Creative(), nullptr);
  EXPECT_NE(first->Creative(), nullptr);
}

TEST_F(AdServerClientTest, ARequestThatCannotBeSentFailsInTheNextPollWithoutAnyTraffic) {
  platform::AdRequest request = Request(AdKind::kBanner);
  // This extra collides with the query's own kind parameter, so no URL can be built for the
  // request.
  request.extras = {{"kind", "rewarded"}};
  std::optional<platform::AdLoadErrorKind> reported;
  platform::AdLoadPtr load = ads_->Load(request, [&](platform::AdLoadResult result) {
    // std::get throws if the result holds a creative, so a load that wrongly succeeds cannot pass
    // unnoticed.
    reported = std::get<platform::AdLoadError>(result).kind;
  });
  // The refusal is known without any network, yet it is reported from the poll as other outcomes
  // are, so callers need not expect a callback inside Load.
  EXPECT_FALSE(load->IsDone());
  PollOnce();
  ASSERT_TRUE(load->IsDone());
  EXPECT_EQ(reported, AdLoadErrorKind::kBadRequest);
  EXPECT_TRUE(Server().Log().empty());
}

TEST_F(AdServerClientTest, ACancelledLoadStopsItsDownloadAndNeverCallsBack) {
  // At 10 bytes per second the answer is still under way when the load is cancelled.
  SetRule(MakeRule(kAnswers, tools::FaultAction::kSlow, 500, "", 10));
  bool called = false;
  platform::AdLoadPtr load =
      ads_->Load(Request(AdKind::kRewarded), [&](platform::AdLoadResult) { called = true; });
  PollOnce();
  load->Cancel();
  // Cancelling finishes the load on the spot, without waiting for a poll. The poll that follows
  // gives a leftover callback the chance to run and be caught.
  ASSERT_TRUE(load->IsDone());
  EXPECT_EQ(load->Error()->kind, AdLoadErrorKind::kCancelled);
  PollOnce();
  EXPECT_FALSE(called);
  EXPECT_EQ(ads_->InFlightCount(), 0);
  EXPECT_EQ(http_->InFlightCount(), 0);
}

TEST_F(AdServerClientTest, TheRecordOfRequestsSentKeepsTheLastHundredInOrder) {
  platform::AdRequest unsendable = Request(AdKind::kBanner);
  unsendable.unitId = "";
  platform::AdLoadPtr refused = ads_->Load(unsendable);
  EXPECT_TRUE(ads_->Sent().empty()) << "a request that cannot be sent is not recorded";
  std::vector<platform::AdLoadPtr> loads;
  // Five more than are kept, so the entries for units 0 to 4 must have been pushed out.
  const int count = static_cast<int>(platform::AdServerClient::kSentKept) + 5;
  for (int i = 0; i < count; ++i) {
    platform::AdRequest request =
        Request(i % 2 ? AdKind::kInterstitial : AdKind::kBanner, kSecondaryServer);
    request.network = "secondary";
    request.unitId = "unit-" + std::to_string(i);
    request.extras = {{"age_restricted", "0"}, {"n", std::to_string(i)}};
    loads.push_back(ads_->Load(std::move(request)));
  }
  const std::deque<platform::SentAdRequest>& sent = ads_->Sent();
  ASSERT_EQ(sent.size(), platform::AdServerClient::kSentKept);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    // The oldest entry kept is number 5, so sent[0] is unit-5, an interstitial because 5 is odd.
    // Nothing was polled, which shows that Load itself makes the record.
    const int n = static_cast<int>(i) + 5;
    EXPECT_EQ(sent[i].unitId, "unit-" + std::to_string(n));
    EXPECT_EQ(sent[i].kind, n % 2 ? AdKind::kInterstitial : AdKind::kBanner);
    EXPECT_EQ(sent[i].network, "secondary");
    EXPECT_EQ(sent[i].extras, (std::map<std::string, std::string>{{"age_restricted", "0"},
                                                                  {"n", std::to_string(n)}}));
  }
  // These loads were started and not waited for, so they are cancelled before the clients are torn
  // down.
  for (const platform::AdLoadPtr& load : loads)
    load->Cancel();
}

// A coroutine that waits for one load. The request is taken by value and lives in the coroutine's
// frame, but `ads` and `out` are references and must outlive the task.
engine::Task LoadInTask(platform::AdServerClient& ads, platform::AdRequest request,
                        std::optional<platform::AdLoadResult>& out) {
  platform::AdLoadPtr load = ads.Load(std::move(request));
  co_await load;
  out = load->Result();
}

TEST_F(AdServerClientTest, ATaskWaitsForTheLoadInTheRuntimesFrames) {
  TestRuntime test;
  // Installed in the order in which they are to be polled, HTTP first, and taken out in reverse.
  // From here on the runtime's frames drive both clients, so the loop below does not call the
  // fixture's polls.
  const int httpHook = engine::InstallHttpClient(*test.runtime, *http_);
  const int adsHook = platform::InstallAdServerClient(*test.runtime, *ads_);
  std::optional<platform::AdLoadResult> result;
  engine::TaskHandle task =
      test.runtime->StartTask(LoadInTask(*ads_, Request(AdKind::kRewarded), result), nullptr);
  for (int i = 0; i < 20000 && task.IsRunning(); ++i) {
    test.runtime->RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The loop also ends when its budget runs out, so a result must be there before it is read.
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(std::holds_alternative<platform::AdCreative>(*result));
  platform::UninstallAdServerClient(*test.runtime, adsHook);
  engine::UninstallHttpClient(*test.runtime, httpHook);
}

}  // namespace
}  // namespace wardlux::testing
