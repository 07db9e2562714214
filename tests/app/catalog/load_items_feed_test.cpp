// The catalog's category feeds against the loopback content server: the
// primary host within 3.0 s on the frame clock, else the fallback host once,
// with its text rewritten to name the fallback host; the warning when both
// fail; what a feed that does not parse leaves behind; and, once nothing is
// loading, the notice in place of the loading animation, whose "Try again"
// loads the category once more.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/catalog/host_name_rewrite.h"
#include "tests/app/catalog/catalog_screen_test.h"

namespace wardlux::testing {
namespace {

// Drives the catalog screen frame by frame against a local server whose fault rules make either
// host fail, stall or answer late. The results are read from the server's request log, the
// in-flight counts of each frame, and the screen's rows, notices and warnings. A load runs from
// the primary host to the fallback if needed, then to parsing and a page task that builds rows.
// Feeds and rules have to be in place before OpenCatalog, since the first request goes out as the
// screen starts.
constexpr const char* kFeedPath = "/apps/Wardlux/feeds/shirts.json";
// Compared as the exact text of the warning, so a change to the screen's wording has to be made
// here too.
constexpr const char* kBothFailed = "Failed to load items from both .com and .net";

// Expected values come from the same replacement function that has its own tests against literals.
// The test of a failed primary also compares one name with a literal, so it does not rest on this
// helper alone.
std::string ToFallback(const std::string& text) {
  return app::ReplaceHostName(text, kPrimaryHost, kFallbackHost);
}

// Matches the primary host alone, so the fallback goes on serving the same path. The caller fills
// in status, body, delay or number of times where the action needs them.
tools::FaultRule PrimaryRule(const std::string& path, tools::FaultAction action) {
  tools::FaultRule rule;
  rule.host = tools::HostMatch::kPrimary;
  rule.path = path;
  rule.action = action;
  return rule;
}

// The index of the first frame whose poll saw no request in flight, or -1.
int FirstIdleFrame(const std::vector<FrameRecord>& frames) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].inFlightAfterPoll == 0)
      return static_cast<int>(i);
  }
  return -1;
}

using FeedTest = CatalogScreenTest;

TEST_F(FeedTest, APrimaryFeedThatArrivesInTimeIsParsedExactlyAsReceived) {
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 3);
  // Text naming the primary host stays as it is when the primary serves it.
  entries[1].name = "outfit at content.wardlux.com";
  // Written again because WriteFeedWithIcons has already stored the feed with the old name. The
  // icon files stay as they are.
  WriteFeed(kFeedPath, entries);

  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  EXPECT_TRUE(loadingAnimation->ActiveSelf());
  ASSERT_TRUE(PumpUntilRows(0, 3));

  const app::LoadItems::GameList& items = catalog->CategoryItems(0);
  ASSERT_EQ(items.size(), 3u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].Name, entries[i].name);
    EXPECT_EQ(items[i].IconUrl, entries[i].iconUrl);
    // The rows are complete by now, yet the entries hold no picture: loaded icons are not written
    // back into this list.
    EXPECT_EQ(items[i].Icon, nullptr);
  }
  EXPECT_EQ(RowNames(0),
            (std::vector<std::string>{entries[0].name, entries[1].name, entries[2].name}));
  std::vector<tools::LoggedRequest> feeds = RequestsFor(kFeedPath);
  // A single logged request also shows that the fallback was not asked beside a primary that
  // answered in time.
  ASSERT_EQ(feeds.size(), 1u);
  EXPECT_EQ(feeds[0].host, tools::ServedHost::kPrimary);
  for (const tools::LoggedRequest& icon : IconRequests())
    EXPECT_EQ(icon.host, tools::ServedHost::kPrimary);
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_FALSE(catalog->IsLoadingPage());
  EXPECT_EQ(Warnings(), 0u);
}

// One way for the primary to fail early, so that the fallback is due at once and not when the time
// limit runs out.
struct FailedPrimaryCase {
  const char* name;
  tools::FaultAction action;
  // In front of the primary host name in the category URL.
  const char* hostPrefix;
};

// GoogleTest finds this function through the argument's namespace and prints the case's name
// instead of its raw bytes.
void PrintTo(const FailedPrimaryCase& c, std::ostream* out) {
  *out << c.name;
}

class FailedPrimaryTest : public CatalogScreenTest,
                          public ::testing::WithParamInterface<FailedPrimaryCase> {};

TEST_P(FailedPrimaryTest, LeadsToTheRewrittenFallbackInTheFrameTheFailureIsSeen) {
  const FailedPrimaryCase& c = GetParam();
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 2);
  // The host name stands twice in one value, so replacing just the first occurrence would be
  // noticed.
  entries[0].name = "from content.wardlux.com and content.wardlux.com";
  WriteFeed(kFeedPath, entries);
  tools::FaultRule rule = PrimaryRule(kFeedPath, c.action);
  rule.status = 404;
  rule.body = "not here";
  SetRules({rule});

  OpenCatalog(
      {.categoryUrls = {std::string("https://") + c.hostPrefix + kPrimaryHost + kFeedPath}});
  ASSERT_TRUE(PumpUntilRows(0, 2));

  // The fallback goes out in the same frame whose poll finished the primary,
  // long before the 3.0 s are up.
  int failed = FirstIdleFrame(FrameLog());
  ASSERT_GE(failed, 0);
  // Zero requests after the poll and one after the frame mean that the primary ended and the
  // fallback was sent within the same frame. A task that resumed a frame later would leave 0 here.
  EXPECT_EQ(FrameLog()[static_cast<std::size_t>(failed)].inFlightAfterFrame, 1);
  EXPECT_LT(FrameLog()[static_cast<std::size_t>(failed)].now, 3.0);
  // One request in each earlier frame rules out a fallback sent ahead of time beside the primary.
  for (int i = 0; i < failed; ++i) {
    EXPECT_EQ(FrameLog()[static_cast<std::size_t>(i)].inFlightAfterFrame, 1) << "frame " << i;
  }

  std::vector<tools::LoggedRequest> feeds = RequestsFor(kFeedPath);
  ASSERT_EQ(feeds.size(), 2u);
  // The order of the log can be relied on here, because the primary has ended before the fallback
  // is sent.
  EXPECT_EQ(feeds[0].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(feeds[1].host, tools::ServedHost::kFallback);

  // Every primary host name in the fallback's text now names the fallback.
  const app::LoadItems::GameList& items = catalog->CategoryItems(0);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Name, "from content.wardlux.net and content.wardlux.net");
  EXPECT_EQ(items[1].Name, entries[1].name);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].IconUrl, ToFallback(entries[i].iconUrl));
  }
  for (const tools::LoggedRequest& icon : IconRequests())
    EXPECT_EQ(icon.host, tools::ServedHost::kFallback);
  EXPECT_EQ(Warnings(), 0u);
}

// NotFoundUnderWww puts a label in front of the host name, so the rewrite has to find the name
// inside a longer host. The case names become part of the test names and so may hold only letters,
// digits and underscores, and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedPrimaryTest,
    ::testing::Values(FailedPrimaryCase{"NotFound", tools::FaultAction::kStatus, ""},
                      FailedPrimaryCase{"ConnectionDropped", tools::FaultAction::kClose, ""},
                      FailedPrimaryCase{"BodyCutShort", tools::FaultAction::kTruncate, ""},
                      FailedPrimaryCase{"NotFoundUnderWww", tools::FaultAction::kStatus, "www."}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the step of the frame clock in seconds.
class SlowPrimaryTest : public CatalogScreenTest, public ::testing::WithParamInterface<double> {};

TEST_P(SlowPrimaryTest, GivesWayToTheFallbackInTheFirstFrameThreeSecondsAfterSending) {
  const double step = GetParam();
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 2);
  tools::FaultRule slow = PrimaryRule(kFeedPath, tools::FaultAction::kServe);
  // A minute of real time, far more than the test should need, so the primary is still open when
  // the frame clock passes 3.0.
  slow.delayMs = 60000;
  SetRules({slow});
  t->clock.SetStep(step);

  // The request goes out in the start step, at 0.0 on the frame clock.
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  ASSERT_TRUE(PumpUntilRows(0, 2));

  const std::vector<FrameRecord>& frames = FrameLog();
  std::size_t sent = 0;
  // Two requests in flight mean that the fallback has joined the primary, which is left running
  // when its time is up.
  while (sent < frames.size() && frames[sent].inFlightAfterFrame < 2)
    ++sent;
  ASSERT_LT(sent, frames.size()) << "the fallback was never sent beside the waiting primary";
  EXPECT_GE(frames[sent].now, 3.0);
  // Needed for the next line as well: sent is unsigned, so sent - 1 would wrap round at 0.
  ASSERT_GT(sent, 0u);
  EXPECT_LT(frames[sent - 1].now, 3.0);
  for (std::size_t i = 0; i < sent; ++i)
    EXPECT_EQ(frames[i].inFlightAfterFrame, 1);

  // The primary is still waiting on the server. On a busy machine its
  // connection may reach the server only after the fallback's, so wait for
  // both to be logged (in real time; nothing is asserted on it).
  std::vector<tools::LoggedRequest> feeds = RequestsFor(kFeedPath);
  for (int i = 0; i < 2000 && feeds.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    feeds = RequestsFor(kFeedPath);
  }
  ASSERT_EQ(feeds.size(), 2u);
  // Found by host and not by index, because with both requests open at once the log may hold them
  // in either order.
  auto primary = std::find_if(feeds.begin(), feeds.end(), [](const tools::LoggedRequest& r) {
    return r.host == tools::ServedHost::kPrimary;
  });
  ASSERT_NE(primary, feeds.end());
  EXPECT_EQ(primary->outcome, tools::RequestOutcome::kPending);
  EXPECT_EQ(std::count_if(feeds.begin(), feeds.end(),
                          [](const tools::LoggedRequest& r) {
                            return r.host == tools::ServedHost::kFallback;
                          }),
            1);
  EXPECT_EQ(catalog->CategoryItems(0)[0].IconUrl, ToFallback(entries[0].iconUrl));
}

// Steps of 0.5 and 0.25 land exactly on 3.0, which shows that the limit itself already counts as
// reached, while 0.7 jumps from 2.8 to 3.5. The names are in hundredths of a second, as in
// Step25cs for 0.25, because a test name cannot hold a decimal point.
INSTANTIATE_TEST_SUITE_P(FrameSteps, SlowPrimaryTest, ::testing::Values(0.5, 0.7, 0.25),
                         [](const auto& info) {
                           return "Step" + std::to_string(static_cast<int>(info.param * 100)) +
                                  "cs";
                         });

// Neither configured host name occurs in the category's URL, so the rewrite leaves it unchanged
// and the second attempt goes to the same address. The rule is used up by the first request, which
// gets the 500, and the second gets the real feed. Its icon addresses stay unchanged for the same
// reason.
TEST_F(FeedTest, ACategoryOnAnotherHostIsAskedAgainAtTheSameUrl) {
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 1);
  tools::FaultRule once = PrimaryRule(kFeedPath, tools::FaultAction::kStatus);
  once.times = 1;
  once.status = 500;
  SetRules({once});

  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)},
               .primaryHostName = "cdn.wardlux.org",
               .fallbackHostName = "cdn.wardlux.info"});
  ASSERT_TRUE(PumpUntilRows(0, 1));

  std::vector<tools::LoggedRequest> feeds = RequestsFor(kFeedPath);
  ASSERT_EQ(feeds.size(), 2u);
  EXPECT_EQ(feeds[0].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(feeds[0].status, 500);
  EXPECT_EQ(feeds[1].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(feeds[1].status, 200);
  EXPECT_EQ(catalog->CategoryItems(0)[0].IconUrl, entries[0].iconUrl);
}

TEST_F(FeedTest, BothHostsFailingWarnsOnceAndLeavesTheCategoryEmpty) {
  constexpr const char* kOtherFeed = "/apps/Wardlux/feeds/pants.json";
  WriteFeedWithIcons(kFeedPath, 2);
  WriteFeedWithIcons(kOtherFeed, 2);
  // No host is set, so this one rule fails the primary and the fallback alike.
  tools::FaultRule down;
  down.path = kFeedPath;
  down.action = tools::FaultAction::kStatus;
  down.status = 503;
  SetRules({down});

  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath), PrimaryUrl(kOtherFeed)}});
  // The two categories load side by side and either may finish first, so the wait covers the
  // warning as well as the other category's finished page.
  ASSERT_TRUE(PumpUntil([&] {
    return t->capture->Count(engine::LogLevel::kWarning, kBothFailed) == 1 && Rows(1).size() == 2 &&
           !catalog->IsLoadingPage();
  }));
  // Gives a second warning or an unwanted retry time to show up before the counts are checked.
  PumpFrames(30);

  EXPECT_EQ(t->capture->Count(engine::LogLevel::kWarning, kBothFailed), 1u);
  EXPECT_EQ(Warnings(), 1u);
  EXPECT_TRUE(catalog->CategoryItems(0).empty());
  EXPECT_TRUE(Rows(0).empty());
  EXPECT_EQ(catalog->CurrentPage(0), 0);
  std::vector<tools::LoggedRequest> feeds = RequestsFor(kFeedPath);
  ASSERT_EQ(feeds.size(), 2u);
  EXPECT_EQ(feeds[0].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(feeds[1].host, tools::ServedHost::kFallback);
  // The other category's page hid the animation; the failed one says so.
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_TRUE(catalog->LoadFailed(0));
  EXPECT_TRUE(loadFailedNotices[0]->ActiveSelf());
  EXPECT_FALSE(catalog->LoadFailed(1));
  EXPECT_FALSE(loadFailedNotices[1]->ActiveSelf());
}

// GoogleTest runs the constructor before SetUp, so the short stall time is already set when SetUp
// runs. It keeps a test that waits in real time brief.
class StalledFeedTest : public CatalogScreenTest {
 protected:
  StalledFeedTest() { stallSeconds = 1; }
};

TEST_F(StalledFeedTest, BothHostsStallingEndsInTheWarningInsteadOfWaitingForEver) {
  WriteFeedWithIcons(kFeedPath, 2);
  tools::FaultRule stall;
  stall.path = kFeedPath;
  stall.action = tools::FaultAction::kStall;
  // The answer begins and then falls silent. Such a connection reports no error by itself, so
  // something has to give up the wait on each host.
  stall.sendBytes = 1;
  SetRules({stall});

  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  ASSERT_TRUE(
      PumpUntil([&] { return t->capture->Count(engine::LogLevel::kWarning, kBothFailed) == 1; }));

  EXPECT_TRUE(catalog->CategoryItems(0).empty());
  EXPECT_TRUE(Rows(0).empty());
  std::vector<tools::LoggedRequest> feeds = RequestsFor(kFeedPath);
  ASSERT_EQ(feeds.size(), 2u);
  EXPECT_EQ(feeds[0].host, tools::ServedHost::kPrimary);
  EXPECT_EQ(feeds[1].host, tools::ServedHost::kFallback);
}

// Every feed on both hosts refused: the content server is as good as down.
std::vector<tools::FaultRule> ServerDown() {
  // The primary closes the connection while the fallback answers with 502, so one load meets both
  // kinds of failure. The lambda is called on the spot, which lets the second rule be filled in
  // field by field inside the list.
  return {PrimaryRule("*", tools::FaultAction::kClose), [] {
            tools::FaultRule rule;
            rule.host = tools::HostMatch::kFallback;
            rule.action = tools::FaultAction::kStatus;
            rule.status = 502;
            return rule;
          }()};
}

TEST_F(FeedTest, ALoneFailedCategoryHidesTheLoadingAnimationAndShowsItsNotice) {
  SetRules(ServerDown());

  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  EXPECT_TRUE(loadingAnimation->ActiveSelf());
  EXPECT_FALSE(loadFailedNotices[0]->ActiveSelf());
  ASSERT_TRUE(
      PumpUntil([&] { return t->capture->Count(engine::LogLevel::kWarning, kBothFailed) == 1; }));
  // The task that warned was the last one running.
  EXPECT_EQ(catalog->RunningTaskCount(), 0);
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_TRUE(loadFailedNotices[0]->ActiveSelf());

  // Nothing is retried on its own, however long the screen waits.
  t->clock.SetStep(1.0);
  // At 1.0 s a frame this is a minute on the frame clock, twenty times the limit for the primary.
  PumpFrames(60);
  EXPECT_EQ(t->capture->Count(engine::LogLevel::kWarning, kBothFailed), 1u);
  EXPECT_EQ(RequestsFor(kFeedPath).size(), 2u);
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_TRUE(loadFailedNotices[0]->ActiveSelf());
  EXPECT_FALSE(catalog->IsLoadingPage());
  EXPECT_TRUE(IconRequests().empty());
}

TEST_F(FeedTest, TheNoticeWaitsUntilNoOtherCategoryIsLoading) {
  constexpr const char* kSlowFeed = "/apps/Wardlux/feeds/pants.json";
  WriteFeedWithIcons(kSlowFeed, 2, "/icons/pants/");
  tools::FaultRule down = PrimaryRule(kFeedPath, tools::FaultAction::kClose);
  tools::FaultRule downToo = down;
  downToo.host = tools::HostMatch::kFallback;
  tools::FaultRule slow = PrimaryRule(kSlowFeed, tools::FaultAction::kServe);
  // Holds the second feed back in real time, long enough for the first category to fail on both
  // hosts before it.
  slow.delayMs = 1500;
  SetRules({down, downToo, slow});

  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath), PrimaryUrl(kSlowFeed)}});
  ASSERT_TRUE(
      PumpUntil([&] { return t->capture->Count(engine::LogLevel::kWarning, kBothFailed) == 1; }));
  // The slow category is still on its way: the animation stays, alone.
  ASSERT_TRUE(RequestsFor(kSlowFeed).size() <= 1 && Rows(1).empty());
  EXPECT_TRUE(loadingAnimation->ActiveSelf());
  EXPECT_FALSE(loadFailedNotices[0]->ActiveSelf());

  // The last load to finish settles the screen: its page hides the animation, and the notice held
  // back for the first category appears.
  ASSERT_TRUE(PumpUntilRows(1, 2));
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_TRUE(loadFailedNotices[0]->ActiveSelf());
  EXPECT_FALSE(loadFailedNotices[1]->ActiveSelf());
}

TEST_F(FeedTest, TryAgainLoadsTheCategoryOnceMoreFromItsFirstPage) {
  std::vector<FeedEntry> entries = WriteFeedWithIcons(kFeedPath, 12);
  SetRules(ServerDown());
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  ASSERT_TRUE(PumpUntil([&] { return loadFailedNotices[0]->ActiveSelf(); }));
  // The empty list scrolled at its end asks for pages that have nothing.
  PlaceMainCamera(1000);
  catalog->OnScroll(0);
  catalog->OnScroll(0);
  ASSERT_EQ(catalog->CurrentPage(0), 2);

  // The rules are lifted before the reload, so its request to the primary is answered with the
  // feed.
  SetRules({});
  catalog->ReloadCategory(0);
  // A second tap before the notice has gone asks for nothing more.
  catalog->ReloadCategory(0);
  // No frame has passed since the call, so ReloadCategory itself swaps the notice for the
  // animation and sets the page back.
  EXPECT_TRUE(loadingAnimation->ActiveSelf());
  EXPECT_FALSE(loadFailedNotices[0]->ActiveSelf());
  // Without this reset the load would go on from page 2, which begins at entry 20 in a list of 12,
  // and no row would appear.
  EXPECT_EQ(catalog->CurrentPage(0), 0);
  ASSERT_TRUE(PumpUntilRows(0, 10));
  PumpFrames(10);

  std::vector<std::string> firstPage;
  for (int i = 0; i < 10; ++i)
    firstPage.push_back(entries[static_cast<std::size_t>(i)].name);
  EXPECT_EQ(RowNames(0), firstPage);
  // The category keeps all 12 entries although just the 10 of the first page have rows.
  EXPECT_EQ(catalog->CategoryItems(0).size(), 12u);
  std::vector<tools::LoggedRequest> feeds = RequestsFor(kFeedPath);
  // Two requests come from the failed first load and one from the reload, so the doubled tap added
  // none.
  ASSERT_EQ(feeds.size(), 3u);
  EXPECT_EQ(feeds[2].host, tools::ServedHost::kPrimary);
  EXPECT_FALSE(catalog->LoadFailed(0));
  EXPECT_FALSE(loadFailedNotices[0]->ActiveSelf());
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  // A loaded category has nothing to reload.
  catalog->ReloadCategory(0);
  PumpFrames(10);
  EXPECT_EQ(RequestsFor(kFeedPath).size(), 3u);
  EXPECT_EQ(Warnings(), 1u);
}

// Each try runs the whole path again, with one request per host and one warning at the end. Two
// tries therefore make four requests and two warnings, and the notice returns after the second.
TEST_F(FeedTest, TryAgainWhileTheServerIsStillDownWarnsAgainAndShowsTheNoticeAgain) {
  SetRules(ServerDown());
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  ASSERT_TRUE(PumpUntil([&] { return loadFailedNotices[0]->ActiveSelf(); }));

  catalog->ReloadCategory(0);
  EXPECT_TRUE(loadingAnimation->ActiveSelf());
  ASSERT_TRUE(
      PumpUntil([&] { return t->capture->Count(engine::LogLevel::kWarning, kBothFailed) == 2; }));
  EXPECT_EQ(RequestsFor(kFeedPath).size(), 4u);
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_TRUE(loadFailedNotices[0]->ActiveSelf());
}

// An empty array parses, so it takes the path of a successful load with nothing to show. That sets
// it apart from a body that is no feed, which never gets as far as a page task.
TEST_F(FeedTest, AnEmptyFeedStillRunsItsPageTask) {
  WriteFile(kFeedPath, "[]");
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  ASSERT_TRUE(loadingAnimation->ActiveSelf());
  // Only a page task hides the animation.
  ASSERT_TRUE(PumpUntil([&] { return !loadingAnimation->ActiveSelf(); }));

  EXPECT_FALSE(catalog->IsLoadingPage());
  EXPECT_TRUE(catalog->CategoryItems(0).empty());
  EXPECT_TRUE(Rows(0).empty());
  EXPECT_EQ(RequestsFor(kFeedPath).size(), 1u);
  EXPECT_TRUE(IconRequests().empty());
  EXPECT_EQ(Warnings(), 0u);
}

// With no category there is no task that could hide the animation later, so the screen must not
// leave it showing.
TEST_F(FeedTest, NoCategoriesHasNothingToWaitFor) {
  OpenCatalog({.categoryUrls = {}});
  PumpFrames(10);
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_EQ(catalog->CategoryCount(), 0u);
  EXPECT_TRUE(Server().Log().empty());
}

// A body that the primary delivers successfully but that is not a complete array of objects.
struct NotAFeedCase {
  const char* name;
  const char* body;
};

void PrintTo(const NotAFeedCase& c, std::ostream* out) {
  *out << c.name;
}

class NotAFeedTest : public CatalogScreenTest,
                     public ::testing::WithParamInterface<NotAFeedCase> {};

// Covers the case between a failed download and an empty feed: the transfer succeeds, so there is
// neither a fallback nor a warning, but parsing fails, so the category counts as failed.
TEST_P(NotAFeedTest, AddsNothingStartsNoPageAndLogsNothing) {
  // Two of the bodies name this icon. With the file in place, an entry accepted by mistake could
  // load its picture and show up as a normal row.
  WriteIcon("/icons/0.png", 1);
  WriteFile(kFeedPath, GetParam().body);
  OpenCatalog({.categoryUrls = {PrimaryUrl(kFeedPath)}});
  // Both conditions are needed, as nothing is in flight before the request goes out either.
  ASSERT_TRUE(PumpUntil(
      [&] { return RequestsFor(kFeedPath).size() == 1 && client->InFlightCount() == 0; }));
  // Leaves time for a row, a page task or a second request to appear if the body were wrongly
  // accepted.
  PumpFrames(30);

  EXPECT_TRUE(catalog->CategoryItems(0).empty());
  EXPECT_TRUE(Rows(0).empty());
  EXPECT_FALSE(catalog->IsLoadingPage());
  // No page task ran; with nothing left loading the list says it failed.
  EXPECT_FALSE(loadingAnimation->ActiveSelf());
  EXPECT_TRUE(catalog->LoadFailed(0));
  EXPECT_TRUE(loadFailedNotices[0]->ActiveSelf());
  // The primary's answer was a success, so the fallback is not asked.
  EXPECT_EQ(RequestsFor(kFeedPath).size(), 1u);
  EXPECT_EQ(Warnings(), 0u);
  EXPECT_EQ(t->capture->CountAt(engine::LogLevel::kError), 0u);
}

// ArrayCutShort holds one complete entry and lacks only the closing bracket, so a parser that
// handed over entries as it read them would add a row. ObjectInsteadOfArray has the right members
// but no array around them.
INSTANTIATE_TEST_SUITE_P(
    Bodies, NotAFeedTest,
    ::testing::Values(
        NotAFeedCase{"HtmlPage", "<html><body>Service busy</body></html>"},
        NotAFeedCase{"Empty", ""},
        NotAFeedCase{"ArrayCutShort",
                     R"([{"Name":"1","IconUrl":"https://content.wardlux.com/icons/0.png"})"},
        NotAFeedCase{"ObjectInsteadOfArray",
                     R"({"Name":"1","IconUrl":"https://content.wardlux.com/icons/0.png"})"},
        NotAFeedCase{"ArrayOfStrings", R"(["1234567890"])"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wardlux::testing
