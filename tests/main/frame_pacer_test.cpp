// How long the frame loop rests between frames when the app asks for none:
// until the next due time, at most kLongestRest, and not at all when a
// frame is wanted or falls due within one frame.

#include "main/wardlux/frame_pacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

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

}  // namespace
}  // namespace wardlux::testing
