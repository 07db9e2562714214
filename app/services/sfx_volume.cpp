#include "app/services/sfx_volume.h"

#include "app/services/audio_manager.h"
#include "engine/core/preference_store.h"
#include "engine/core/runtime.h"

namespace wardlux::app {

void SfxVolume::OnStart() {
  // The audio manager stores the switch as on at the first launch.
  const int effects = GetRuntime().Preferences().GetInt(AudioManager::kSfxKey, 1);
  for (const engine::Ref<engine::AudioSource>& source : sources) {
    if (source)
      source->SetVolume(effects == 1 ? 1.0f : 0.0f);
  }
}

}  // namespace wardlux::app
