#pragma once
// The voices of every source and the mixing of them into device buffers,
// for use from one thread at a time (the device's callback, or a test).
// Voices are grouped by source: a source's main voice is replaced by its
// next Play, its volume reaches all its voices, and releasing it ends them.
//
// The voice list is reserved up front so that mixing in steady state does
// not allocate; past kMaxVoices the oldest one-shot gives way.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/audio_loop.h"
#include "engine/audio/audio_voice.h"

namespace wardlux::engine {

class AudioMixer {
 public:
  static constexpr std::size_t kMaxVoices = 32;

  explicit AudioMixer(AudioFormat format = {});

  AudioFormat Format() const { return format_; }
  // Changes the output shape; voices keep their place in their clips.
  void SetFormat(AudioFormat format) { format_ = format; }
  // Sizes the buffer that 16-bit mixing works in, so that a device callback
  // of up to `frames` frames never allocates.
  void ReserveFrames(std::size_t frames);

  void Play(const void* source, AudioClipPtr clip, float volume, AudioLoop loop);
  void Stop(const void* source);
  void PlayOneShot(const void* source, AudioClipPtr clip, float volume);
  void SetVolume(const void* source, float volume);
  void Release(const void* source);

  // Overwrites `out` (interleaved frames in Format()) with the next stretch
  // of the mix and drops the voices that finished in it.
  void Mix(std::span<float> out);
  void Mix(std::span<std::int16_t> out);

  const std::vector<AudioVoice>& Voices() const { return voices_; }

 private:
  struct SourceVolume {
    const void* source;
    float volume;
  };

  void AddVoice(AudioVoice voice);
  void RememberVolume(const void* source, float volume);
  float VolumeOf(const void* source) const;
  void DropFinished();

  AudioFormat format_;
  std::vector<AudioVoice> voices_;
  // A source's volume outlives its voices: a volume set while nothing
  // plays still applies to the next clip it plays.
  std::vector<SourceVolume> volumes_;
  std::vector<float> scratch_;
};

}  // namespace wardlux::engine
