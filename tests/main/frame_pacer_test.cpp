// The frame loop's pacing on a real clock of the test's own: frames paced to
// real time, unpaced frames, and unpaced frames held to real time while a
// download is in flight.

#include "main/wardlux/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace wardlux::testing {
namespace {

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
