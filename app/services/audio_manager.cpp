/*
 * Keeps three things in step for each switch: the stored preference, the audio source and the pair
 * of buttons. Start-up reads the preferences and applies them to the other two; the enable and
 * disable methods change the source, then store and save the value, then update the buttons. Music
 * is switched by playing and stopping its source, effects by the volume of theirs. The effect
 * methods share one path that plays a clip and then vibrates.
 */
#include "app/services/audio_manager.h"

#include "app/services/short_vibration.h"
#include "engine/core/preference_store.h"
#include "engine/core/runtime.h"

namespace wardlux::app {

void AudioManager::OnCreate() {
  instance = this;
}

void AudioManager::OnStart() {
  engine::PreferenceStore& preferences = GetRuntime().Preferences();
  // The keys are created on first launch; they reach the disk with the
  // store's next save.
  if (!preferences.HasKey(kMusicKey))
    preferences.SetInt(kMusicKey, 1);
  if (!preferences.HasKey(kSfxKey))
    preferences.SetInt(kSfxKey, 1);
  // The clip has to be on the source before Play is called below.
  if (musicSource)
    musicSource->SetClip(backgroundMusic);
  // Both keys exist by now, so the default of 0 does not decide a first launch: that reads the 1
  // just stored.
  int music = preferences.GetInt(kMusicKey, 0);
  int effects = preferences.GetInt(kSfxKey, 0);
  if (musicSource) {
    if (music == 1) {
      musicSource->Play();
    } else {
      musicSource->Stop();
    }
  }
  if (sfxSource)
    sfxSource->SetVolume(effects == 1 ? 1.0f : 0.0f);
  UpdateMusicButtons(music == 1);
  UpdateSfxButtons(effects == 1);
}

void AudioManager::EnableMusic() {
  if (musicSource)
    musicSource->Play();
  GetRuntime().Preferences().SetInt(kMusicKey, 1);
  (void)GetRuntime().Preferences().Save();
  UpdateMusicButtons(true);
}

void AudioManager::DisableMusic() {
  // Music is stopped rather than muted, so enabling it again has to call Play.
  if (musicSource)
    musicSource->Stop();
  GetRuntime().Preferences().SetInt(kMusicKey, 0);
  (void)GetRuntime().Preferences().Save();
  UpdateMusicButtons(false);
}

void AudioManager::EnableSFX() {
  // Restoring the volume is enough, since each effect is started by its own PlayOneShot call.
  if (sfxSource)
    sfxSource->SetVolume(1.0f);
  GetRuntime().Preferences().SetInt(kSfxKey, 1);
  (void)GetRuntime().Preferences().Save();
  UpdateSfxButtons(true);
}

void AudioManager::DisableSFX() {
  if (sfxSource)
    sfxSource->SetVolume(0.0f);
  GetRuntime().Preferences().SetInt(kSfxKey, 0);
  (void)GetRuntime().Preferences().Save();
  UpdateSfxButtons(false);
}

void AudioManager::PlayClick() {
  PlayEffect(clickSound);
}
void AudioManager::PlayMult() {
  PlayEffect(MultSound);
}
void AudioManager::PlayShutter() {
  PlayEffect(shutterSound);
}

void AudioManager::PlayEffect(const engine::AudioClipPtr& clip) {
  // The effects switch is the source's volume: with effects off the clip
  // plays silently, and the vibration still happens.
  if (sfxSource && clip)
    sfxSource->PlayOneShot(clip);
  // Outside the test above, so a missing source or clip still gives the vibration.
  TriggerShortVibration();
}

void AudioManager::TriggerShortVibration() {
  // Silent on other platforms, or each click there would log a warning.
  TriggerShortVibrationOn(GetRuntime(), UnsupportedPlatform::kSilent);
}

void AudioManager::UpdateMusicButtons(bool isOn) {
  // The two buttons take opposite states, so one of the pair shows at a time; either may be left
  // unset.
  if (musicOnButton)
    musicOnButton->SetActive(isOn);
  if (musicOffButton)
    musicOffButton->SetActive(!isOn);
}

void AudioManager::UpdateSfxButtons(bool isOn) {
  if (sfxOnButton)
    sfxOnButton->SetActive(isOn);
  if (sfxOffButton)
    sfxOffButton->SetActive(!isOn);
}

}  // namespace wardlux::app
