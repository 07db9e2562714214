// The pulse the desktop shows in place of a vibration: stronger and
// thicker for a heavy impact, and every impact recorded for the dump.

#include "platform/haptics/haptic_pulse.h"

#include <gtest/gtest.h>

#include "engine/render/framebuffer.h"
#include "engine/render/painter.h"
#include "platform/haptics/haptic_dump.h"

namespace wardlux::testing {
namespace {

TEST(HapticPulse, AHeavyImpactShowsStrongerThanAMediumOne) {
  platform::HapticPulse heavy;
  platform::HapticPulse medium;
  heavy.Trigger(platform::HapticKind::kHeavyImpact, 1.0);
  medium.Trigger(platform::HapticKind::kMediumImpact, 1.0);
  EXPECT_GT(heavy.Strength(1.0), medium.Strength(1.0));
  EXPECT_GT(medium.Strength(1.0), 0);
  // The heavy frame is also thicker: compare a pixel just inside the
  // medium one's thickness.
  engine::Framebuffer heavyFrame(1000, 1000, {0, 0, 0, 255});
  engine::Framebuffer mediumFrame(1000, 1000, {0, 0, 0, 255});
  engine::Painter heavyPainter(heavyFrame);
  engine::Painter mediumPainter(mediumFrame);
  heavy.Draw(heavyPainter, {1000, 1000}, 1.0);
  medium.Draw(mediumPainter, {1000, 1000}, 1.0);
  EXPECT_GT(heavyFrame.GetPixel(12, 500).g, 100);
  EXPECT_EQ(mediumFrame.GetPixel(12, 500).g, 0);
  EXPECT_GT(mediumFrame.GetPixel(4, 500).g, 100);
  ASSERT_EQ(heavy.Records().size(), 1u);
  EXPECT_EQ(heavy.Records()[0].kind, platform::HapticKind::kHeavyImpact);
}

TEST(HapticPulse, TheDumpListsEveryImpactByKindWithItsTime) {
  platform::HapticPulse pulse;
  pulse.Trigger(platform::HapticKind::kHeavyImpact, 0.5);
  pulse.Trigger(platform::HapticKind::kMediumImpact, 1.25);
  const std::vector<engine::DumpHaptic> listed = platform::HapticDump(pulse);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].kind, "heavy");
  EXPECT_DOUBLE_EQ(listed[0].at, 0.5);
  EXPECT_EQ(listed[1].kind, "medium");
  EXPECT_DOUBLE_EQ(listed[1].at, 1.25);
}

}  // namespace
}  // namespace wardlux::testing
