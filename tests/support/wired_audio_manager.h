#pragma once
// The audio manager as the main scene wires it, for the app's scene tests:
// an "Audio" root with a music and an effects source, and short clips for
// the click, the mult, the shutter and the background music.

#include <cstdint>
#include <vector>

#include "app/services/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"

namespace wardlux::testing {

// A tenth of a second of a quiet tone, named after the sound it stands for.
inline engine::AudioClipPtr TestClip(const char* name) {
  return engine::AudioClip::FromSamples(name, 22050, 1, std::vector<std::int16_t>(2205, 100))
      .Value();
}

inline app::AudioManager& AddWiredAudioManager(engine::Scene& scene) {
  engine::SceneObject& root = scene.CreateRoot("Audio");
  engine::AudioSource& music = root.CreateChild("Music").AddComponent<engine::AudioSource>();
  engine::AudioSource& effects = root.CreateChild("Effects").AddComponent<engine::AudioSource>();
  app::AudioManager& manager = root.AddComponent<app::AudioManager>();
  manager.musicSource = &music;
  manager.sfxSource = &effects;
  manager.clickSound = TestClip("click");
  manager.MultSound = TestClip("mult");
  manager.shutterSound = TestClip("shutter");
  manager.backgroundMusic = TestClip("music");
  return manager;
}

}  // namespace wardlux::testing
