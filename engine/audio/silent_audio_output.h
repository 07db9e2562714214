#pragma once
// An audio output that makes no sound and records what it was asked to
// play, for tests and headless runs. Besides the list of events it keeps
// the voices each source has, so a test can ask what would be audible now:
// with a frame clock given, a voice that does not loop ends when its clip
// would have ended; without one, it sounds until stopped.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_output.h"

namespace wardlux::engine {

class FrameClock;

class SilentAudioOutput : public AudioOutput {
 public:
  struct Event {
    enum class Kind { kPlay, kStop, kOneShot, kVolume };
    Kind kind;
    // The clip's name; for a stop, the main clip that was stopped (empty
    // when none was playing); empty for a volume change.
    std::string clip;
    // The source's object name.
    std::string source;
    // The source's volume after the event.
    float volume;
    bool loop;
    // Frame-clock seconds, 0 without a clock.
    double time;
  };

  struct Voice {
    std::string clip;
    std::string source;
    float volume;
    bool loop;
    bool oneShot;
    double startTime;
  };

  explicit SilentAudioOutput(const FrameClock* clock = nullptr);

  void Play(AudioSourceKey source, AudioClipPtr clip, float volume, AudioLoop loop) override;
  void Stop(AudioSourceKey source) override;
  void PlayOneShot(AudioSourceKey source, AudioClipPtr clip, float volume) override;
  void SetVolume(AudioSourceKey source, float volume) override;
  void Release(AudioSourceKey source) override;

  const std::vector<Event>& Events() const { return events_; }
  std::size_t CountOneShots(std::string_view clipName) const;
  std::size_t CountPlays(std::string_view clipName) const;
  // The events of one source, in order.
  std::vector<Event> EventsOf(std::string_view sourceName) const;
  void ClearEvents() { events_.clear(); }

  // The voices that sound now (volume 0 included), in the order they began.
  std::vector<Voice> Voices() const;
  // Whether some voice of `clipName` sounds now at a volume above 0.
  bool IsAudible(std::string_view clipName) const;
  // Whether the source named `sourceName` has a main voice sounding now.
  bool IsPlaying(std::string_view sourceName) const;

 private:
  struct TrackedVoice {
    const void* source;
    Voice voice;
    double duration;
  };

  double Now() const;
  bool Sounding(const TrackedVoice& voice) const;
  void Record(Event::Kind kind, std::string clip, AudioSourceKey source, float volume, bool loop);
  void ApplyVolume(const void* source, float volume);
  float VolumeOf(const void* source) const;
  void ForgetEnded();

  const FrameClock* clock_;
  std::vector<Event> events_;
  std::vector<TrackedVoice> voices_;
  std::unordered_map<const void*, float> volumes_;
};

}  // namespace wardlux::engine
