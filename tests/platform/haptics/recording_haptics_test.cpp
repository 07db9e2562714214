// The haptics stand-in: it records heavy and medium impacts in order and
// passes each to its observer.

#include <gtest/gtest.h>

#include <vector>

#include "platform/haptics/recording_haptics.h"

namespace wardlux::testing {
namespace {

// The impacts are driven through the base reference, as a caller holding only the interface would,
// and the same list must come out of both Calls() and the observer; Clear() then empties the
// record.
TEST(RecordingHaptics, RecordsEveryImpactInOrderAndTellsTheObserver) {
  std::vector<platform::HapticKind> observed;
  platform::RecordingHaptics haptics([&](platform::HapticKind kind) { observed.push_back(kind); });
  platform::Haptics& plugin = haptics;
  plugin.HeavyImpact();
  plugin.MediumImpact();
  plugin.HeavyImpact();
  // The two heavy impacts are not neighbours, so grouping by kind or dropping repeats would not
  // match.
  const std::vector<platform::HapticKind> expected = {platform::HapticKind::kHeavyImpact,
                                                      platform::HapticKind::kMediumImpact,
                                                      platform::HapticKind::kHeavyImpact};
  EXPECT_EQ(haptics.Calls(), expected);
  EXPECT_EQ(observed, expected);
  EXPECT_EQ(haptics.Count(platform::HapticKind::kHeavyImpact), 2);
  EXPECT_EQ(haptics.Count(platform::HapticKind::kMediumImpact), 1);
  haptics.Clear();
  EXPECT_TRUE(haptics.Calls().empty());
}

// Built with no callback, the recorder must still count an impact.
TEST(RecordingHaptics, WorksWithoutAnObserver) {
  platform::RecordingHaptics haptics;
  haptics.MediumImpact();
  EXPECT_EQ(haptics.Count(platform::HapticKind::kMediumImpact), 1);
}

}  // namespace
}  // namespace wardlux::testing
