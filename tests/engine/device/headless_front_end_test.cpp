// The headless front end's rest: nothing but a wake ends it early, and a
// wake that comes before the rest begins is kept for it, so a callback
// posted just before the loop rests is not left waiting.

#include "engine/device/headless_front_end.h"

#include <gtest/gtest.h>

#include <thread>

namespace wardlux::testing {
namespace {

// Long enough that a rest which ends is one a wake ended.
constexpr double kLongRest = 60;

TEST(HeadlessFrontEnd, AWakeBeforeTheRestEndsItAtOnce) {
  engine::HeadlessFrontEnd frontEnd;
  frontEnd.Wake();
  frontEnd.WaitForEvents(kLongRest);
}

TEST(HeadlessFrontEnd, AWakeFromAnotherThreadEndsTheRest) {
  engine::HeadlessFrontEnd frontEnd;
  std::thread other([&frontEnd] { frontEnd.Wake(); });
  frontEnd.WaitForEvents(kLongRest);
  other.join();
}

}  // namespace
}  // namespace wardlux::testing
