// The frame loop's pacing on a real clock of the test's own: frames paced to
// real time, unpaced frames, and unpaced frames held to real time while a
// download is in flight; and how long the loop rests between frames when
// the app asks for none: until the next due time, at most kLongestRest, and
// not at all when a frame is wanted or falls due within one frame.

#include "main/wardlux/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace wardlux::testing {
namespace {

struct RestCase {
  std::string name;
  engine::FrameDemand demand;
  std::optional<double> rest;
};

void PrintTo(const RestCase& c, std::ostream* out) {
  *out << c.name;
}

class RestSecondsTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestSecondsTest, RestsUntilTheNextDueTimeOrNotAtAll) {
  const RestCase& c = GetParam();
  const std::optional<double> rest = program::RestSeconds(c.demand, 10.0);
  ASSERT_EQ(rest.has_value(), c.rest.has_value());
  if (rest) {
    EXPECT_NEAR(*rest, *c.rest, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Demands, RestSecondsTest,
    ::testing::Values(RestCase{"Idle", {}, program::kLongestRest},
                      RestCase{"DueLater", {false, false, 150.0}, program::kLongestRest},
                      RestCase{"DueSoon", {false, false, 10.05}, 0.05},
                      RestCase{"DueWithinAFrame", {false, false, 10.01}, std::nullopt},
                      RestCase{"Overdue", {false, false, 9.0}, std::nullopt},
                      RestCase{"Changed", {true, true, std::nullopt}, std::nullopt},
                      RestCase{"NextFrameWanted", {false, true, 150.0}, std::nullopt}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return info.param.name; });

using TimePoint = program::PacerClock::TimePoint;
using std::chrono::milliseconds;

const auto kPeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(1.0 / program::FramePacer::kFramesPerSecond));

// Sleeping moves this clock on at once.
struct FakeRealClock {
  TimePoint now{};
  int sleeps = 0;

  program::PacerClock Clock() {
    return {[this] { return now; },
            [this](TimePoint until) {
              ++sleeps;
              if (until > now)
                now = until;
            }};
  }
};

class FramePacerTest : public ::testing::Test {
 protected:
  // One frame's work takes a millisecond of real time, then the pacer waits.
  void Frames(program::FramePacer& pacer, int count) {
    for (int i = 0; i < count; ++i) {
      real.now += milliseconds(1);
      pacer.WaitForNextFrame();
    }
  }

  FakeRealClock real;
};

TEST_F(FramePacerTest, PacedFramesAreDueAFrameApart) {
  program::FramePacer pacer(program::Pacing::kRealTime, {}, real.Clock());
  Frames(pacer, 10);
  EXPECT_EQ(real.now - TimePoint{}, 10 * kPeriod);
  EXPECT_EQ(real.sleeps, 10);
}

TEST_F(FramePacerTest, UnpacedFramesKeepToRealTimeOnlyWhileHeld) {
  bool downloading = false;
  program::FramePacer pacer(
      program::Pacing::kUnpaced, [&] { return downloading; }, real.Clock());
  Frames(pacer, 10);
  EXPECT_EQ(real.sleeps, 0);
  EXPECT_EQ(real.now - TimePoint{}, milliseconds(10));

  // 180 frames, 3.0 s on the fixed-step frame clock, take 3.0 s of real
  // time while the download is in flight.
  downloading = true;
  const TimePoint holdStarts = real.now;
  Frames(pacer, 180);
  EXPECT_EQ(real.now - holdStarts, 180 * kPeriod);

  downloading = false;
  const int sleepsBefore = real.sleeps;
  const TimePoint holdEnds = real.now;
  Frames(pacer, 10);
  EXPECT_EQ(real.sleeps, sleepsBefore);
  EXPECT_EQ(real.now - holdEnds, milliseconds(10));
}

}  // namespace
}  // namespace wardlux::testing
