// A screen's own effect sources follow the sound-effects switch.

#include <gtest/gtest.h>

#include "app/services/audio_manager.h"
#include "app/services/sfx_volume.h"
#include "engine/audio/silent_audio_output.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

// Opens a new scene for each stored value of the sound-effects preference and reads two source
// volumes straight after, with no frame run in between. A missing key and a stored 1 give full
// volume; 0 gives silence, and so does 7, so a stored value other than 1 is not simply taken as
// on.
TEST(SfxVolume, TheSourcesAreSilentWhileTheSwitchIsOffAndFullOtherwise) {
  struct Case {
    const char* name;
    int stored;  // -1: never stored
    float volume;
  };
  for (const Case& c : {Case{"Off", 0, 0.0f}, Case{"On", 1, 1.0f}, Case{"NeverSet", -1, 1.0f},
                        Case{"Other", 7, 0.0f}}) {
    SCOPED_TRACE(c.name);
    TestRuntime t;
    engine::SilentAudioOutput output(&t.clock);
    t.runtime->Services().Provide<engine::AudioOutput>(output);
    if (c.stored >= 0)
      t.preferences.SetInt(app::AudioManager::kSfxKey, c.stored);
    engine::AudioSource* first = nullptr;
    engine::AudioSource* second = nullptr;
    t.OpenSceneBuiltBy([&](engine::Scene& scene) {
      engine::SceneObject& sounds = scene.CreateRoot("Sounds");
      first = &sounds.CreateChild("A").AddComponent<engine::AudioSource>();
      second = &sounds.CreateChild("B").AddComponent<engine::AudioSource>();
      // Two sources are listed, so a component that set only the first one would fail the check on
      // the second.
      sounds.AddComponent<app::SfxVolume>().sources = {first, second};
    });
    EXPECT_FLOAT_EQ(first->Volume(), c.volume);
    EXPECT_FLOAT_EQ(second->Volume(), c.volume);
    t.runtime->Shutdown();
  }
}

}  // namespace
}  // namespace wardlux::testing
