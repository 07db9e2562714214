#pragma once
// A scene with the audio manager wired as the main scene wires it: two
// sources, the clips, and both faces of both switches.

#include <memory>

#include "app/services/audio_manager.h"
#include "engine/audio/silent_audio_output.h"
#include "engine/device/device_profile.h"
#include "platform/haptics/recording_haptics.h"
#include "tests/support/test_runtime.h"
#include "tests/support/wired_audio_manager.h"

namespace wardlux::testing {

struct AudioScene {
  explicit AudioScene(engine::RuntimePlatform platform = engine::RuntimePlatform::kAndroid)
      : output(&t.clock) {
    profile.platform = platform;
    t.runtime->Services().Provide<engine::AudioOutput>(output);
    t.runtime->Services().Provide<platform::Haptics>(haptics);
    t.runtime->Services().Provide<engine::DeviceProfile>(profile);
  }

  // Opens the scene; call after setting up the preferences.
  void Open() {
    t.OpenSceneBuiltBy([this](engine::Scene& scene) {
      manager = &AddWiredAudioManager(scene);
      manager->musicSource->loop = true;
      engine::SceneObject& switches = scene.CreateRoot("Switches");
      manager->musicOnButton = &switches.CreateChild("MusicOn");
      manager->musicOffButton = &switches.CreateChild("MusicOff");
      manager->sfxOnButton = &switches.CreateChild("SfxOn");
      manager->sfxOffButton = &switches.CreateChild("SfxOff");
    });
  }

  bool MusicPlaying() const { return manager->musicSource->IsPlaying(); }
  float EffectsVolume() const { return manager->sfxSource->Volume(); }
  bool Shown(const engine::Ref<engine::SceneObject>& face) const { return face->ActiveSelf(); }

  TestRuntime t;
  engine::SilentAudioOutput output;
  platform::RecordingHaptics haptics;
  engine::DeviceProfile profile;
  app::AudioManager* manager = nullptr;
};

}  // namespace wardlux::testing
