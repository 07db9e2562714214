/*
 * Keeps three records side by side: the log of events, the voices still tracked and the last
 * volume of each source. Every command first drops voices that have ended, then changes the voices
 * or volumes, and then logs the result. The queries are const and drop nothing, so they test each
 * voice against the clock themselves. Commands match sources by identity, while queries match them
 * by name.
 */
#include "engine/audio/silent_audio_output.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_clock.h"

namespace wardlux::engine {

// The clock is kept as a plain pointer and read on later calls, so it must outlive this output.
SilentAudioOutput::SilentAudioOutput(const FrameClock* clock) : clock_(clock) {}

void SilentAudioOutput::Play(AudioSourceKey source, AudioClipPtr clip, float volume,
                             AudioLoop loop) {
  ForgetEnded();
  // One-shots survive, so a source has at most one main voice but may have several one-shots.
  std::erase_if(voices_, [&](const TrackedVoice& tracked) {
    return tracked.source == source.identity && !tracked.voice.oneShot;
  });
  // The volume belongs to the source, so one-shots still sounding from it change along with the
  // new voice.
  ApplyVolume(source.identity, volume);
  bool loops = loop == AudioLoop::kRepeat;
  std::string name = clip ? clip->Name() : std::string();
  // A null clip adds no voice, yet the source's previous main voice is already gone and the event
  // is still logged, with an empty clip name.
  if (clip) {
    // The name is copied here because Record below takes it by move.
    voices_.push_back({source.identity,
                       Voice{name, std::string(source.name), volume, loops, false, Now()},
                       clip->DurationSeconds()});
  }
  Record(Event::Kind::kPlay, std::move(name), source, volume, loops);
}

void SilentAudioOutput::Stop(AudioSourceKey source) {
  ForgetEnded();
  std::string stopped;
  for (const TrackedVoice& tracked : voices_) {
    if (tracked.source == source.identity && !tracked.voice.oneShot)
      stopped = tracked.voice.clip;
  }
  std::erase_if(voices_, [&](const TrackedVoice& tracked) {
    return tracked.source == source.identity && !tracked.voice.oneShot;
  });
  // Stopping does not forget the volume, so the event reports the last one set for the source, or
  // 1 if none was.
  Record(Event::Kind::kStop, std::move(stopped), source, VolumeOf(source.identity), false);
}

void SilentAudioOutput::PlayOneShot(AudioSourceKey source, AudioClipPtr clip, float volume) {
  ForgetEnded();
  ApplyVolume(source.identity, volume);
  std::string name = clip ? clip->Name() : std::string();
  if (clip) {
    voices_.push_back({source.identity,
                       Voice{name, std::string(source.name), volume, false, true, Now()},
                       clip->DurationSeconds()});
  }
  Record(Event::Kind::kOneShot, std::move(name), source, volume, false);
}

void SilentAudioOutput::SetVolume(AudioSourceKey source, float volume) {
  ForgetEnded();
  ApplyVolume(source.identity, volume);
  // Logged even when the source has no voices or the volume is unchanged.
  Record(Event::Kind::kVolume, std::string(), source, volume, false);
}

void SilentAudioOutput::Release(AudioSourceKey source) {
  ForgetEnded();
  std::string stopped;
  bool hadVoices = false;
  // Read before the entry is erased below; afterwards VolumeOf would answer 1.
  float volume = VolumeOf(source.identity);
  for (const TrackedVoice& tracked : voices_) {
    if (tracked.source != source.identity)
      continue;
    // Set by one-shots too, so releasing a source with only one-shots logs a stop with an empty
    // clip name.
    hadVoices = true;
    if (!tracked.voice.oneShot)
      stopped = tracked.voice.clip;
  }
  std::erase_if(voices_,
                [&](const TrackedVoice& tracked) { return tracked.source == source.identity; });
  volumes_.erase(source.identity);
  // A source that ends in silence leaves no mark; one that still sounded
  // is recorded as stopped.
  if (hadVoices)
    Record(Event::Kind::kStop, std::move(stopped), source, volume, false);
}

std::size_t SilentAudioOutput::CountOneShots(std::string_view clipName) const {
  return static_cast<std::size_t>(std::count_if(
      events_.begin(), events_.end(),
      [&](const Event& e) { return e.kind == Event::Kind::kOneShot && e.clip == clipName; }));
}

std::size_t SilentAudioOutput::CountPlays(std::string_view clipName) const {
  return static_cast<std::size_t>(std::count_if(
      events_.begin(), events_.end(),
      [&](const Event& e) { return e.kind == Event::Kind::kPlay && e.clip == clipName; }));
}

std::vector<SilentAudioOutput::Event> SilentAudioOutput::EventsOf(
    std::string_view sourceName) const {
  std::vector<Event> found;
  for (const Event& event : events_) {
    // Sources that share a name have their events returned together.
    if (event.source == sourceName)
      found.push_back(event);
  }
  return found;
}

std::vector<SilentAudioOutput::Voice> SilentAudioOutput::Voices() const {
  std::vector<Voice> sounding;
  for (const TrackedVoice& tracked : voices_) {
    if (Sounding(tracked))
      sounding.push_back(tracked.voice);
  }
  return sounding;
}

bool SilentAudioOutput::IsAudible(std::string_view clipName) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const TrackedVoice& tracked) {
    return Sounding(tracked) && tracked.voice.clip == clipName && tracked.voice.volume > 0.0f;
  });
}

bool SilentAudioOutput::IsPlaying(std::string_view sourceName) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const TrackedVoice& tracked) {
    return Sounding(tracked) && !tracked.voice.oneShot && tracked.voice.source == sourceName;
  });
}

double SilentAudioOutput::Now() const {
  return clock_ ? clock_->Now() : 0.0;
}

bool SilentAudioOutput::Sounding(const TrackedVoice& tracked) const {
  // Without a clock Now() stays 0, so elapsed time could not end a voice; it lasts until a command
  // removes it.
  if (tracked.voice.loop || !clock_)
    return true;
  // A 1.5 second clip started at 2.0 still sounds at 3.4 and has ended at 3.5.
  return Now() - tracked.voice.startTime < tracked.duration;
}

void SilentAudioOutput::Record(Event::Kind kind, std::string clip, AudioSourceKey source,
                               float volume, bool loop) {
  events_.push_back(Event{kind, std::move(clip), std::string(source.name), volume, loop, Now()});
}

void SilentAudioOutput::ApplyVolume(const void* source, float volume) {
  // Stored even for a source without voices, so that a later stop can report it.
  volumes_[source] = volume;
  for (TrackedVoice& tracked : voices_) {
    if (tracked.source == source)
      tracked.voice.volume = volume;
  }
}

float SilentAudioOutput::VolumeOf(const void* source) const {
  auto found = volumes_.find(source);
  return found == volumes_.end() ? 1.0f : found->second;
}

// Runs at the start of each command, so a voice that ended by itself is neither named as stopped
// nor counted by Release.
void SilentAudioOutput::ForgetEnded() {
  std::erase_if(voices_, [this](const TrackedVoice& tracked) { return !Sounding(tracked); });
}

}  // namespace wardlux::engine
