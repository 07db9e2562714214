#pragma once
// An audio output that mixes its voices into buffers pulled by another
// thread, the device's callback. Calls from the main thread only queue a
// command under a short lock; the pulling thread takes the whole queue at
// the start of each buffer, applies it to its mixer in order and mixes.
// Neither side waits on the other's work, and the mixer's voices are only
// ever touched by the pulling thread.
//
// A backend derives from it and calls Render from its callback; tests call
// Render directly to hear what a scene plays.

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_format.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"

namespace wardlux::engine {

class MixerAudioOutput : public AudioOutput {
 public:
  explicit MixerAudioOutput(AudioFormat format = {});

  void Play(AudioSourceKey source, AudioClipPtr clip, float volume, AudioLoop loop) override;
  void Stop(AudioSourceKey source) override;
  void PlayOneShot(AudioSourceKey source, AudioClipPtr clip, float volume) override;
  void SetVolume(AudioSourceKey source, float volume) override;
  void Release(AudioSourceKey source) override;

  // From the one pulling thread: applies what the main thread queued, then
  // overwrites `out` with the next interleaved frames in Format().
  void Render(std::span<float> out);
  void Render(std::span<std::int16_t> out);

  // The shape Render fills. Only the pulling thread's owner changes it, and
  // only while nothing renders (before a device starts).
  AudioFormat Format() const { return mixer_.Format(); }

 protected:
  void SetFormat(AudioFormat format, std::size_t bufferFrames);

 private:
  struct Command {
    enum class Kind { kPlay, kStop, kOneShot, kVolume, kRelease };
    Kind kind;
    const void* source;
    AudioClipPtr clip;
    float volume;
    AudioLoop loop;
  };

  void Queue(Command command);
  void ApplyQueued();

  std::mutex mutex_;
  std::vector<Command> queued_;
  // Swapped with queued_ under the lock, then applied without it; the two
  // vectors trade their storage back and forth, so neither reallocates once
  // warmed up.
  std::vector<Command> applying_;
  AudioMixer mixer_;
};

}  // namespace wardlux::engine
