#pragma once
// Keeps sound sources of a screen that plays its own effects (and has no
// audio manager of its own) with the sound-effect switch: at start their
// volume is 1 while "SFXEnabled" is 1 or not yet stored, and 0 otherwise,
// as the audio manager sets its own effects source.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace wardlux::app {

class SfxVolume : public engine::ComponentOf<SfxVolume> {
 public:
  std::vector<engine::Ref<engine::AudioSource>> sources;

 protected:
  void OnStart() override;
};

}  // namespace wardlux::app
