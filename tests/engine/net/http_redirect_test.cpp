// Which redirects the client follows: a few, and none that leave https for
// anything else, so a feed asked for over https never comes over plain
// HTTP. The plain hops go to a second server on plain HTTP, whose log shows
// whether the client ever went there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "tests/engine/net/net_server_test.h"
#include "tests/support/loopback_content_server.h"

namespace wardlux::testing {
namespace {

using ::testing::HasSubstr;

// Runs a table of redirect cases with one client against two servers, the fixture's own on https
// and a second one on plain HTTP. A case gives each server its fault rules, fetches a start URL
// and states the expected outcome, along with the paths the plain server should have logged. Both
// servers offer the same content folder, so a chain that is followed to the feed ends in the same
// text on either. The URLs contain the servers' ports, so the table can be built only once SetUp
// has started both.
class HttpRedirectTest : public NetServerTest {
 protected:
  void SetUp() override {
    NetServerTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so it has to be looked
    // for here before a second server is started.
    if (HasFatalFailure())
      return;
    tools::ContentServerOptions options;
    options.contentDir = ContentDir();
    options.transport = tools::Transport::kHttp;
    auto plain = LoopbackContentServer::Start(options);
    ASSERT_TRUE(plain.Ok()) << plain.ErrorMessage();
    plain_ = std::move(plain).Value();
  }
  void TearDown() override {
    // Undoes SetUp in reverse order. GoogleTest calls TearDown even when SetUp failed, and the
    // pointer is then still null, for which reset() does nothing.
    plain_.reset();
    NetServerTest::TearDown();
  }

  // A URL on the plain server by its address, as a hostile redirect names it.
  std::string PlainUrl(const std::string& path) const {
    return "http://127.0.0.1:" +
           std::to_string(plain_->Server().Port(tools::ServedHost::kPrimary)) + path;
  }
  std::string SecureUrl(const std::string& path) const {
    return Url(tools::ServedHost::kPrimary, path);
  }
  tools::ContentServer& Plain() { return plain_->Server(); }

 private:
  std::unique_ptr<LoopbackContentServer> plain_;
};

// Builds a rule that answers `from` with a 302. The target is passed on as given, so it may be a
// full URL or, as in the plain to plain case, just a path on the same server.
tools::FaultRule Redirect(const std::string& from, const std::string& to) {
  tools::FaultRule rule = RuleFor(from, tools::FaultAction::kStatus);
  rule.status = 302;
  rule.location = to;
  return rule;
}

// One row of the table. A failure of kNone selects the checks for a fetched feed, and `text` is
// then not looked at. The plain paths include the hop that sent the redirect, so an empty list
// means the plain server was never contacted.
struct RedirectCase {
  const char* name;
  std::string start;
  std::vector<tools::FaultRule> secureRules;
  std::vector<tools::FaultRule> plainRules;
  engine::HttpFailure failure;
  // Part of the error text.
  std::string text;
  // The paths the plain server was asked for, in order.
  std::vector<std::string> plainPaths;
};

TEST_F(HttpRedirectTest, AreFollowedAFewAtATimeAndNeverFromHttpsToAnythingElse) {
  // A chain of `count` redirects over the secure server that ends at the feed.
  auto chain = [this](int count) {
    std::vector<tools::FaultRule> rules;
    for (int i = 1; i <= count; ++i) {
      // The last hop leads to the feed, so `count` is the number of redirects and not of pages.
      // For 5 the chain runs from /hop/1 to /hop/5 and then to the feed; for 6 there is one more
      // hop, /hop/6, whose redirect is the sixth.
      std::string next = i == count ? kFeedPath : "/hop/" + std::to_string(i + 1);
      rules.push_back(Redirect("/hop/" + std::to_string(i), SecureUrl(next)));
    }
    return rules;
  };
  // The rule applies to each hop and not just to the start URL: a request that began on plain HTTP
  // is still refused once a hop over https points back to http. The single "/moved" expected in
  // that case shows that the client did not return to the plain server.
  const std::vector<RedirectCase> cases = {
      {"https to plain http is refused",
       SecureUrl("/moved"),
       {Redirect("/moved", PlainUrl(kFeedPath))},
       {},
       engine::HttpFailure::kRedirectRefused,
       "refused a redirect from https to http: " + PlainUrl(kFeedPath),
       {}},
      {"https to https is followed",
       SecureUrl("/moved"),
       {Redirect("/moved", Url(tools::ServedHost::kFallback, kFeedPath))},
       {},
       engine::HttpFailure::kNone,
       "",
       {}},
      {"plain http to https is followed",
       PlainUrl("/moved"),
       {},
       {Redirect("/moved", SecureUrl(kFeedPath))},
       engine::HttpFailure::kNone,
       "",
       {"/moved"}},
      {"plain http to plain http is followed",
       PlainUrl("/moved"),
       {},
       {Redirect("/moved", kFeedPath)},
       engine::HttpFailure::kNone,
       "",
       {"/moved", kFeedPath}},
      {"plain http over https back to plain http is refused",
       PlainUrl("/moved"),
       {Redirect("/secure", PlainUrl(kFeedPath))},
       {Redirect("/moved", SecureUrl("/secure"))},
       engine::HttpFailure::kRedirectRefused,
       "refused a redirect from https to http",
       {"/moved"}},
      {"a scheme other than http and https is refused",
       PlainUrl("/moved"),
       {},
       {Redirect("/moved", "ftp://127.0.0.1/feed.json")},
       engine::HttpFailure::kRedirectRefused,
       "refused a redirect to ftp, not http or https: ftp://127.0.0.1/feed.json",
       {"/moved"}},
      {"five in a row are followed",
       SecureUrl("/hop/1"),
       chain(5),
       {},
       engine::HttpFailure::kNone,
       "",
       {}},
      {"a sixth is refused",
       SecureUrl("/hop/1"),
       chain(6),
       {},
       engine::HttpFailure::kRedirectRefused,
       "refused a redirect: more than 5 in a row",
       {}},
  };
  auto client = MakeClient();
  for (const RedirectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both servers get their rules in each case, even when the list is empty, because "/moved"
    // leads somewhere else from one case to the next.
    ASSERT_TRUE(Server().SetRules(c.secureRules).Ok());
    ASSERT_TRUE(Plain().SetRules(c.plainRules).Ok());
    // Cleared before the request, so that the paths compared below belong to this case alone.
    Plain().ClearLog();
    engine::HttpRequestPtr request = client->GetText(c.start);
    ASSERT_TRUE(PollUntilDone(*client, *request));
    EXPECT_EQ(request->Failure(), c.failure) << request->ErrorText();
    if (c.failure == engine::HttpFailure::kNone) {
      EXPECT_EQ(request->Status(), 200);
      EXPECT_EQ(request->BodyText(), kFeedText);
    } else {
      // A refused request keeps the status of the answer that carried the redirect, but offers no
      // body.
      EXPECT_EQ(request->Status(), 302);
      EXPECT_THAT(request->ErrorText(), HasSubstr(c.text));
      EXPECT_EQ(request->BodyText(), "");
    }
    std::vector<std::string> plainPaths;
    for (const tools::LoggedRequest& logged : Plain().Log())
      plainPaths.push_back(logged.path);
    EXPECT_EQ(plainPaths, c.plainPaths);
  }
}

}  // namespace
}  // namespace wardlux::testing
