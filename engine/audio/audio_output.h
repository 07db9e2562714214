#pragma once
// The audio service that sources talk to, found with
// runtime.Services().Find<AudioOutput>(). A program provides one backend:
// the SDL device in the window, the silent recorder in tests and headless
// runs. With none provided, sources keep their state and make no sound.
//
// Each source has at most one main voice (what Play starts) and any number
// of one-shots over it. The source's volume belongs to the source, not to a
// voice: changing it reaches every voice of that source already sounding,
// which is what makes a source's volume usable as an on/off switch for the
// effects it plays.
//
// All calls come from the main thread.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_loop.h"
#include "engine/audio/audio_source_key.h"

namespace wardlux::engine {

class AudioOutput {
 public:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  virtual ~AudioOutput() = default;

  // Starts the source's main voice at the beginning of `clip`, replacing
  // the one it had, and sets the source's volume.
  virtual void Play(AudioSourceKey source, AudioClipPtr clip, float volume, AudioLoop loop) = 0;
  // Ends the source's main voice; its one-shots play on to their end.
  virtual void Stop(AudioSourceKey source) = 0;
  // Plays `clip` once over whatever the source plays, at `volume`, which
  // also becomes the source's volume.
  virtual void PlayOneShot(AudioSourceKey source, AudioClipPtr clip, float volume) = 0;
  // Sets the source's volume for its voices that sound now and later.
  virtual void SetVolume(AudioSourceKey source, float volume) = 0;
  // The source is gone: every voice of it ends at once, and the output
  // forgets it (its identity may be reused by a new source).
  virtual void Release(AudioSourceKey source) = 0;

  // Reads as expired once this output is destroyed. A source keeps it with
  // the output it played on, so that a source ending after its output (a
  // runtime torn down after the backend) does not call into a dead object.
  std::weak_ptr<const void> Lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace wardlux::engine
