#pragma once
// The music and sound-effect switches, the background music and the three
// sound effects the other screens play. The switches live in the preference
// store ("MusicEnabled", "SFXEnabled": 1 is on, anything else off) and in
// the two audio sources; the switch faces are shown to match. Every effect
// also gives a short vibration, which has no switch and fires even when the
// effects are off.

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

class AudioManager : public engine::ComponentOf<AudioManager> {
 public:
  // The shared component, set at creation; the last one created wins.
  static inline engine::Ref<AudioManager> instance;

  static constexpr std::string_view kMusicKey = "MusicEnabled";
  static constexpr std::string_view kSfxKey = "SFXEnabled";

  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<engine::AudioSource> sfxSource;
  engine::AudioClipPtr clickSound;
  engine::AudioClipPtr MultSound;
  engine::AudioClipPtr shutterSound;
  engine::AudioClipPtr backgroundMusic;
  engine::Ref<engine::SceneObject> musicOnButton;
  engine::Ref<engine::SceneObject> musicOffButton;
  engine::Ref<engine::SceneObject> sfxOnButton;
  engine::Ref<engine::SceneObject> sfxOffButton;
  // Shown by the reward tile after a picture was saved; never touched here.
  engine::Ref<engine::SceneObject> ImageSavedPopUpText;

  void EnableMusic();
  void DisableMusic();
  void EnableSFX();
  void DisableSFX();
  void PlayClick();
  void PlayMult();
  void PlayShutter();
  void TriggerShortVibration();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void UpdateMusicButtons(bool isOn);
  void UpdateSfxButtons(bool isOn);
  void PlayEffect(const engine::AudioClipPtr& clip);
};

}  // namespace wardlux::app
