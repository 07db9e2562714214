#pragma once
// A scene component that plays clips: one main clip that can loop (music),
// and one-shots over it (effects). The source keeps its own state (clip,
// volume, whether it plays) and tells the runtime's AudioOutput service what
// to sound; with no output provided it keeps that state and stays silent,
// so scenes run the same in tests and headless runs.
//
// Whether a clip that does not loop still plays is worked out on the frame
// clock from when it started, the same in every backend.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_loop.h"
#include "engine/audio/audio_source_key.h"
#include "engine/core/component.h"

namespace wardlux::engine {

class AudioOutput;

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  // A copy has the configuration (clip, loop, play on start, volume), not
  // the voices: a copy of a playing source is silent until told to play.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  AudioClipPtr clip;
  bool loop = false;
  bool playOnStart = false;

  // Assigning a clip stops the main voice, which belonged to the old clip.
  void SetClip(AudioClipPtr newClip);
  // Plays `clip` from its beginning, restarting it when it already plays.
  // With no clip assigned nothing plays.
  void Play();
  // Stops the main voice; one-shots play to their end.
  void Stop();
  bool IsPlaying() const;

  // 0 (silent) to 1; values outside are clamped. Reaches the voices that
  // sound now, one-shots included.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  // Plays `oneShot` once over whatever this source plays, at the current
  // volume. At volume 0 it still plays, silently.
  void PlayOneShot(AudioClipPtr oneShot);

 protected:
  void OnStart() override;
  void OnEnd() override;

 private:
  AudioSourceKey Key() const;
  // The output provided now, or none. When it is not the one this source
  // played on before, the voices there are released first.
  AudioOutput* CurrentOutput();
  void ReleaseVoices();

  float volume_ = 1.0f;
  bool playing_ = false;
  AudioLoop playingLoop_ = AudioLoop::kOnce;
  double playingSince_ = 0;
  double playingDuration_ = 0;
  AudioOutput* output_ = nullptr;
  std::weak_ptr<const void> outputLifetime_;
};

}  // namespace wardlux::engine
