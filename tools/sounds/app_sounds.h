#pragma once
// The app's four sounds, synthesized from fixed recipes so that the
// committed files can be made again bit for bit:
//
//   click    a short soft tick for taps that copy an ID (about 40 ms)
//   mult     a rising two-note chime that confirms an action (250 ms)
//   shutter  a camera shutter, two bursts of filtered noise (200 ms)
//   music    a gentle arpeggiated chord loop that repeats without a seam
//            (6 s, 22050 Hz to keep the file small)
//
// Effects are 44100 Hz mono; everything is 16-bit.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace wardlux::tools {

constexpr int kEffectSampleRate = 44100;
constexpr int kMusicSampleRate = 22050;

engine::Result<std::shared_ptr<engine::AudioClip>> MakeClickSound();
engine::Result<std::shared_ptr<engine::AudioClip>> MakeMultSound();
engine::Result<std::shared_ptr<engine::AudioClip>> MakeShutterSound();
engine::Result<std::shared_ptr<engine::AudioClip>> MakeMusicLoop();

// All four, named as their files are ("click" goes to click.wav).
engine::Result<std::vector<std::shared_ptr<engine::AudioClip>>> MakeAppSounds();

}  // namespace wardlux::tools
