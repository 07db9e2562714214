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

namespace wardlux::sounds {

constexpr int kEffectSampleRate = 44100;
constexpr int kMusicSampleRate = 22050;

Result<std::shared_ptr<AudioClip>> MakeClickSound();
Result<std::shared_ptr<AudioClip>> MakeMultSound();
Result<std::shared_ptr<AudioClip>> MakeShutterSound();
Result<std::shared_ptr<AudioClip>> MakeMusicLoop();

// All four, named as their files are ("click" goes to click.wav).
Result<std::vector<std::shared_ptr<AudioClip>>> MakeAppSounds();

}  // namespace wardlux::sounds
