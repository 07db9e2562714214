// The analytics stand-in against a temporary data directory: its
// dependency check runs on the SDK's own thread and continues on the main
// thread in a later frame with the status it found or the one forced on
// it; events are kept in memory and appended to the event file as JSON
// lines, whether or not start-up ran, without ever losing a line that was
// there; a file that cannot be written is a warning, not a failure.

#include "platform/analytics/analytics_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/files.h"
#include "engine/json/json.h"
#include "tests/support/pump_until.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"
#include "tests/support/thread_check_cases.h"

namespace wardlux::testing {
namespace {

using platform::AnalyticsService;
using platform::DependencyCheck;
using platform::DependencyStatus;

// Each test makes a service on a test runtime whose frames it runs by hand, logs events or starts
// a check, and then compares what the service holds in memory with what it wrote to the file.
// Writing happens apart from LogEvent, so a test calls Flush or destroys the service before it
// reads the file. Check continuations need a frame, so a test that expects one runs frames itself.
// The fixture's counting clock makes event times predictable and different from each other.
constexpr int kMaxSteps = 5000;

// The id is optional so that an event without parameters, written as an empty object, still
// parses. A parameter of another name is refused where the parse asks for kRefused.
struct LineParameters {
  std::optional<std::string> image_id;
  WARDLUX_JSON(LineParameters, image_id)
};

struct Line {
  std::string name;
  LineParameters parameters;
  std::string time;
  WARDLUX_JSON(Line, name, parameters, time)
};

// Splits text into lines that end in a newline; empty text gives no lines. For "a\nb\n", of size
// 4, the newlines are found at 1 and 3, so start goes 0, 2, 4 and the loop ends with "a" and "b".
// For "a\nb" the second search finds nothing and the expectation fails the test. The break then
// matters: npos + 1 wraps to 0, and the loop would start over without end.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "the file ends in an unfinished line";
    if (end == std::string::npos)
      break;
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  // Builds a service on the fixture's runtime; an empty path stands for EventFile(). Several
  // services made in one test share that file and the tick counter, so a later one goes on from
  // the earlier one's times.
  std::unique_ptr<AnalyticsService> Make(std::optional<DependencyStatus> forced = {},
                                         std::filesystem::path file = {}) {
    platform::AnalyticsConfig config;
    config.eventFile = file.empty() ? EventFile() : file;
    config.forcedStatus = forced;
    // The first call gives second 10 and the next 11, because the counter is raised after its
    // value is used. The lambda reads the fixture's counter, so a service must be gone before the
    // fixture is.
    config.clock = [this] { return "2026-12-29T23:10:" + std::to_string(10 + ticks++) + ".000Z"; };
    return std::make_unique<AnalyticsService>(*t.runtime, std::move(config));
  }
  std::filesystem::path EventFile() const {
    return dir / std::string(platform::kAnalyticsEventFileName);
  }

  // Checks dependencies and runs frames until the continuation has run;
  // the status it got, and on which thread it ran.
  DependencyStatus CheckedStatus(AnalyticsService& analytics, std::thread::id* ranOn = nullptr) {
    std::optional<DependencyStatus> got;
    std::thread::id thread;
    // The continuation writes to locals of this method through references, which is why the frames
    // are run right here until the status has arrived.
    analytics.CheckAndFixDependencies()->ContinueWithOnMainThread(
        [&](const DependencyCheck& check) {
          got = check.Result();
          thread = std::this_thread::get_id();
        });
    EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }, [&] { t.Frames(1); }, kMaxSteps));
    if (ranOn)
      *ranOn = thread;
    // The fallback is returned when the pump gave up; the expectation above has failed the test by
    // then, and the value just lets the caller go on.
    return got.value_or(DependencyStatus::kUnavailableOther);
  }

  TestRuntime t;
  TempDir dir;
  // Atomic because events are logged from several threads at once, and two calls of the clock must
  // not get the same number.
  std::atomic<int> ticks{0};
};

TEST_F(AnalyticsServiceTest, TheCheckRunsOnTheSdkThreadAndContinuesOnTheMainThreadLater) {
  auto analytics = Make();
  // A precondition for the thread checks below: if both ids were the same, they could not tell the
  // two threads apart.
  ASSERT_NE(analytics->SdkThreadId(), std::this_thread::get_id());
  std::shared_ptr<DependencyCheck> check = analytics->CheckAndFixDependencies();
  int runs = 0;
  std::thread::id ranOn;
  bool onMainThread = false;
  check->ContinueWithOnMainThread([&](const DependencyCheck& done) {
    ++runs;
    ranOn = std::this_thread::get_id();
    onMainThread = t.runtime->MainThread().OnMainThread();
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(done.Result(), DependencyStatus::kAvailable);
  });
  // Without a single frame the check finishes: it runs on a thread of its
  // own, not in the frames' background worker.
  EXPECT_TRUE(PumpUntil([&] { return check->IsCompleted(); }, [] {}, kMaxSteps));
  // The check is complete, yet its continuation has not run: completion alone does not call it, a
  // frame does.
  EXPECT_EQ(runs, 0);
  t.Frames(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(onMainThread);
  // Further frames must not run the same continuation again.
  t.Frames(3);
  EXPECT_EQ(runs, 1);

  // Attached to a finished check, a continuation still waits for a frame.
  int late = 0;
  check->ContinueWithOnMainThread([&](const DependencyCheck&) { ++late; });
  EXPECT_EQ(late, 0);
  t.Frames(1);
  EXPECT_EQ(late, 1);
  // The check makes the event file, ready for events.
  EXPECT_TRUE(engine::FileExists(EventFile()));
}

TEST_F(AnalyticsServiceTest, AForcedStatusIsWhatTheCheckFinds) {
  // Each pass makes a fresh service, so a status forced on one cannot be left over from the one
  // before.
  for (DependencyStatus status : platform::AllDependencyStatuses()) {
    SCOPED_TRACE(std::string(platform::DependencyStatusName(status)));
    auto analytics = Make(status);
    std::thread::id ranOn;
    EXPECT_EQ(CheckedStatus(*analytics, &ranOn), status);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
  }
}

TEST_F(AnalyticsServiceTest, AnEventFileThatCannotBeWrittenFailsTheCheckAndWarnsButKeepsEvents) {
  // A directory in the place of the event file makes opening it for writing fail, without any need
  // for special file permissions.
  std::filesystem::create_directory(EventFile());
  auto analytics = Make();
  EXPECT_EQ(CheckedStatus(*analytics), DependencyStatus::kUnavailableOther);
  analytics->LogEvent("downloadGFX", {{"image_id", "a"}});
  analytics->Flush();
  // The count covers the warning for this event alone, by its message's start, so whatever the
  // failed check logs with other words does not disturb it.
  EXPECT_EQ(t.capture->CountStartingWith(engine::LogLevel::kWarning,
                                         "The analytics event \"downloadGFX\" was not written: "),
            1u);
  ASSERT_EQ(analytics->Events().size(), 1u);
  EXPECT_EQ(analytics->Events()[0].name, "downloadGFX");
  // Later events are tried again: the file may come back.
  std::filesystem::remove(EventFile());
  analytics->LogEvent("click_roblox_banner");
  analytics->Flush();
  // One line and not two: the event that failed earlier stays in memory but is not written
  // afterwards.
  EXPECT_EQ(LinesOf(*engine::ReadTextFile(EventFile())).size(), 1u);
}

TEST_F(AnalyticsServiceTest, EventsAreAppendedAsJsonLinesWithTheirTime) {
  auto analytics = Make();
  EXPECT_FALSE(analytics->StartedUp());
  // Logged before any start-up, as other screens do.
  analytics->LogEvent("click_roblox_banner");
  // The value holds a quote, a newline and a character beyond ASCII. A newline written without
  // escaping would cut the event in two and break the count of three lines below.
  analytics->LogEvent("downloadGFX", {{"image_id", "say \"cheese\"\n📸"}});
  // The same parameter name twice: the later value wins, so "b" is expected both in the file and
  // in memory.
  analytics->LogEvent("downloadGFX", {{"image_id", "a"}, {"image_id", "b"}});
  analytics->Flush();

  const std::vector<std::string> lines = LinesOf(*engine::ReadTextFile(EventFile()));
  ASSERT_EQ(lines.size(), 3u);
  std::vector<Line> read;
  for (const std::string& text : lines) {
    // Refusing unknown members makes the parse itself prove that a line holds nothing besides the
    // name, the parameters and the time.
    auto line = engine::FromJson<Line>(text, engine::JsonUnknownMembers::kRefused);
    ASSERT_TRUE(line.Ok()) << line.ErrorMessage() << " in " << text;
    read.push_back(*line);
  }
  EXPECT_EQ(read[0].name, "click_roblox_banner");
  EXPECT_FALSE(read[0].parameters.image_id);
  EXPECT_EQ(read[0].time, "2026-12-29T23:10:10.000Z");
  EXPECT_EQ(read[1].name, "downloadGFX");
  EXPECT_EQ(read[1].parameters.image_id, "say \"cheese\"\n📸");
  EXPECT_EQ(read[1].time, "2026-12-29T23:10:11.000Z");
  EXPECT_EQ(read[2].parameters.image_id, "b");
  // Parsing back would accept any member order or spacing, so one line is also compared byte for
  // byte, with empty parameters written as {}.
  EXPECT_EQ(lines[0],
            R"({"name":"click_roblox_banner","parameters":{},"time":"2026-12-29T23:10:10.000Z"})");

  const std::vector<platform::AnalyticsEvent> events = analytics->Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].parameters,
            (std::vector<platform::EventParameter>{{"image_id", "say \"cheese\"\n📸"}}));
  EXPECT_EQ(events[2].parameters, (std::vector<platform::EventParameter>{{"image_id", "b"}}));
}

TEST_F(AnalyticsServiceTest, EarlierLinesAreNeverLost) {
  // A run that was killed in the middle of a line, then two runs.
  ASSERT_TRUE(engine::WriteFileAtomically(EventFile(),
                                          std::string_view("{\"name\":\"old\"}\n{\"name\":\"cu"))
                  .Ok());
  // Each service is destroyed at the end of its pass, and that writes its event; there is no Flush
  // here.
  for (const char* name : {"first_run", "second_run"}) {
    auto analytics = Make();
    analytics->LogEvent(name);
  }
  const std::vector<std::string> lines = LinesOf(*engine::ReadTextFile(EventFile()));
  // Two earlier pieces and two new events make four. The unfinished piece has to be closed with a
  // newline before the first append; otherwise "first_run" would be joined to it and three lines
  // would remain.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "{\"name\":\"old\"}");
  EXPECT_EQ(lines[1], "{\"name\":\"cu");
  EXPECT_TRUE(lines[2].starts_with("{\"name\":\"first_run\""));
  EXPECT_TRUE(lines[3].starts_with("{\"name\":\"second_run\""));
}

TEST_F(AnalyticsServiceTest, GoingAwayWritesEveryEventStillQueued) {
  constexpr int kEvents = 200;
  {
    // The inner scope ends without a Flush, so the destructor has to write whatever is still
    // queued. The last of the 200 names, counted from 0, is event_199.
    auto analytics = Make();
    for (int i = 0; i < kEvents; ++i)
      analytics->LogEvent("event_" + std::to_string(i));
  }
  const std::vector<std::string> lines = LinesOf(*engine::ReadTextFile(EventFile()));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kEvents));
  EXPECT_TRUE(lines.back().starts_with("{\"name\":\"event_199\""));
}

TEST_F(AnalyticsServiceTest, EventsFromSeveralThreadsKeepOneOrderInMemoryAndInTheFile) {
  auto analytics = Make();
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&analytics, thread] {
      for (int i = 0; i < 50; ++i)
        analytics->LogEvent("t" + std::to_string(thread) + "_" + std::to_string(i));
    });
  }
  // All threads are joined before the flush, so the 4 times 50 events are logged by then and both
  // lists must hold 200.
  for (std::thread& thread : threads)
    thread.join();
  analytics->Flush();
  const std::vector<platform::AnalyticsEvent> events = analytics->Events();
  const std::vector<std::string> lines = LinesOf(*engine::ReadTextFile(EventFile()));
  ASSERT_EQ(events.size(), 200u);
  ASSERT_EQ(lines.size(), 200u);
  // The order among the threads differs from run to run, so no fixed order is expected, just the
  // same one in both places. Each clock call gives another text, so equal times also show that an
  // event's time is taken once and used for both.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto line = engine::FromJson<Line>(lines[i]);
    ASSERT_TRUE(line.Ok()) << lines[i];
    EXPECT_EQ(line->name, events[i].name);
    EXPECT_EQ(line->time, events[i].time);
  }
}

TEST_F(AnalyticsServiceTest, WithoutAClockEventsCarryTheUtcWallClockTime) {
  // Built by hand because Make would set the counting clock.
  platform::AnalyticsConfig config;
  config.eventFile = EventFile();
  AnalyticsService analytics(*t.runtime, config);
  analytics.LogEvent("click_roblox_banner");
  ASSERT_EQ(analytics.Events().size(), 1u);
  const std::string time = analytics.Events()[0].time;
  EXPECT_TRUE(std::regex_match(time, std::regex(R"(20\d\d-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
      << time;
}

TEST_F(AnalyticsServiceTest, TheDefaultAppCompletesStartUp) {
  auto analytics = Make();
  ASSERT_EQ(CheckedStatus(*analytics), DependencyStatus::kAvailable);
  // Finding the status kAvailable does not count as start-up; asking for the default application
  // does.
  EXPECT_FALSE(analytics->StartedUp());
  EXPECT_EQ(analytics->DefaultApp().name, "default");
  EXPECT_TRUE(analytics->StartedUp());
}

TEST_F(AnalyticsServiceTest, StartUpIsForTheMainThreadButEventsMayComeFromAnyThread) {
  // The service has a thread of its own, and a plain fork would carry over just the calling
  // thread. The threadsafe style runs the test anew in a fresh process for each death check.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto analytics = Make();
  EXPECT_DEATH(OnAnotherThread([&] { (void)analytics->CheckAndFixDependencies(); }),
               ThreadCheckMessage("the analytics dependency check"));
  EXPECT_DEATH(OnAnotherThread([&] { (void)analytics->DefaultApp(); }),
               ThreadCheckMessage("the analytics default application"));
  OnAnotherThread([&] { analytics->LogEvent("from_another_thread"); });
  EXPECT_EQ(analytics->Events().size(), 1u);
}

TEST_F(AnalyticsServiceTest, ContinuationsOfACheckStillRunningWhenTheRuntimeShutsDownAreDropped) {
  auto analytics = Make();
  bool ran = false;
  std::shared_ptr<DependencyCheck> check = analytics->CheckAndFixDependencies();
  check->ContinueWithOnMainThread([&](const DependencyCheck&) { ran = true; });
  // The empty step runs no frame, so the check is finished while its continuation still waits. The
  // frames after the shutdown then show that it was dropped and not merely late.
  EXPECT_TRUE(PumpUntil([&] { return check->IsCompleted(); }, [] {}, kMaxSteps));
  t.runtime->Shutdown();
  t.Frames(2);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace wardlux::testing
