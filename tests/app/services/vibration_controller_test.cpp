// The vibration controller: the same short vibration, with a warning where
// the platform has none.

#include <gtest/gtest.h>

#include "app/services/vibration_controller.h"
#include "tests/app/services/audio_scene.h"

namespace wardlux::testing {
namespace {

TEST(VibrationController, VibratesByPlatformAndWarnsElsewhere) {
  struct Case {
    RuntimePlatform platform;
    int heavy;
    int medium;
    std::size_t warnings;
  };
  const Case cases[] = {{RuntimePlatform::kAndroid, 1, 0, 0},
                        {RuntimePlatform::kIPhone, 0, 1, 0},
                        {RuntimePlatform::kOther, 0, 0, 1}};
  for (const Case& c : cases) {
    AudioScene s(c.platform);
    VibrationController* controller = nullptr;
    s.t.OpenSceneBuiltBy([&](Scene& scene) {
      controller = &scene.CreateRoot("Catalog").AddComponent<VibrationController>();
    });
    controller->TriggerShortVibration();
    EXPECT_EQ(s.haptics.Count(HapticKind::kHeavyImpact), c.heavy);
    EXPECT_EQ(s.haptics.Count(HapticKind::kMediumImpact), c.medium);
    EXPECT_EQ(
        s.t.capture->Count(LogLevel::kWarning, "Vibration is not supported on this platform."),
        c.warnings);
  }
}

}  // namespace
}  // namespace wardlux::testing
