// The vibration controller: the same short vibration, with a warning where
// the platform has none.

#include <gtest/gtest.h>

#include "app/services/vibration_controller.h"
#include "tests/support/audio_scene.h"

namespace wardlux::testing {
namespace {

// Opens a scene once for each platform, triggers one vibration and counts what reached the haptics
// and the log. Android answers with a heavy impact, iPhone with a medium one, and the other
// platform with a single warning.
TEST(VibrationController, VibratesByPlatformAndWarnsElsewhere) {
  struct Case {
    engine::RuntimePlatform platform;
    int heavy;
    int medium;
    std::size_t warnings;
  };
  const Case cases[] = {{engine::RuntimePlatform::kAndroid, 1, 0, 0},
                        {engine::RuntimePlatform::kIPhone, 0, 1, 0},
                        {engine::RuntimePlatform::kOther, 0, 0, 1}};
  for (const Case& c : cases) {
    AudioScene s(c.platform);
    app::VibrationController* controller = nullptr;
    s.t.OpenSceneBuiltBy([&](engine::Scene& scene) {
      controller = &scene.CreateRoot("Catalog").AddComponent<app::VibrationController>();
    });
    controller->TriggerShortVibration();
    // All three counts are compared in each row, so a platform that vibrated and warned as well,
    // or used the other impact kind, would fail.
    EXPECT_EQ(s.haptics.Count(platform::HapticKind::kHeavyImpact), c.heavy);
    EXPECT_EQ(s.haptics.Count(platform::HapticKind::kMediumImpact), c.medium);
    EXPECT_EQ(s.t.capture->Count(engine::LogLevel::kWarning,
                                 "Vibration is not supported on this platform."),
              c.warnings);
  }
}

}  // namespace
}  // namespace wardlux::testing
