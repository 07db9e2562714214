/*
 * Keeps one list of voices and one of volumes per source, both keyed by the source's address. Play
 * and PlayOneShot record the volume first, and AddVoice then reads it back for the new voice.
 * Mixing runs over the voice list and afterwards removes the voices marked finished.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mix_voices.h"

namespace wardlux::engine {

AudioMixer::AudioMixer(AudioFormat format) : format_(format) {
  // One more than the limit: a new voice is added before the oldest
  // one-shot gives way.
  voices_.reserve(kMaxVoices + 1);
  // Only a starting size: entries stay until Release, so the list can outgrow it.
  volumes_.reserve(kMaxVoices);
}

void AudioMixer::ReserveFrames(std::size_t frames) {
  // The floor of 1 keeps a zero or negative channel count from giving an empty or enormous size.
  // 512 stereo frames need 1024 floats.
  std::size_t samples = frames * static_cast<std::size_t>(std::max(format_.channels, 1));
  if (scratch_.size() < samples)
    scratch_.resize(samples);
}

void AudioMixer::Play(const void* source, AudioClipPtr clip, float volume, AudioLoop loop) {
  // Runs even when the clip is null, so playing no clip silences the main voice yet still stores
  // the volume.
  Stop(source);
  RememberVolume(source, volume);
  if (!clip)
    return;
  AudioVoice voice;
  voice.clip = std::move(clip);
  voice.source = source;
  voice.kind = AudioVoice::Kind::kMain;
  voice.loop = loop;
  AddVoice(std::move(voice));
}

void AudioMixer::Stop(const void* source) {
  std::erase_if(voices_, [source](const AudioVoice& voice) {
    return voice.source == source && voice.kind == AudioVoice::Kind::kMain;
  });
}

void AudioMixer::PlayOneShot(const void* source, AudioClipPtr clip, float volume) {
  RememberVolume(source, volume);
  if (!clip)
    return;
  AudioVoice voice;
  voice.clip = std::move(clip);
  voice.source = source;
  voice.kind = AudioVoice::Kind::kOneShot;
  AddVoice(std::move(voice));
}

void AudioMixer::SetVolume(const void* source, float volume) {
  RememberVolume(source, volume);
}

void AudioMixer::Release(const void* source) {
  std::erase_if(voices_, [source](const AudioVoice& voice) { return voice.source == source; });
  // Without this, a new source at the same address would inherit the old volume.
  std::erase_if(volumes_, [source](const SourceVolume& entry) { return entry.source == source; });
}

void AudioMixer::Mix(std::span<float> out) {
  MixVoices(voices_, format_, out);
  DropFinished();
}

void AudioMixer::Mix(std::span<std::int16_t> out) {
  // Allocates only when the buffer exceeds what ReserveFrames prepared; out.size() counts samples,
  // not frames.
  if (scratch_.size() < out.size())
    scratch_.resize(out.size());
  std::span<float> mixed(scratch_.data(), out.size());
  Mix(mixed);
  ConvertToInt16(mixed, out);
}

void AudioMixer::AddVoice(AudioVoice voice) {
  voice.volume = VolumeOf(voice.source);
  voices_.push_back(std::move(voice));
  if (voices_.size() <= kMaxVoices)
    return;
  // Voices are appended and erasing keeps their order, so the first match is the oldest. When 32
  // main voices play, a new one-shot is the only match and is dropped at once.
  auto oldestOneShot = std::find_if(voices_.begin(), voices_.end(), [](const AudioVoice& v) {
    return v.kind == AudioVoice::Kind::kOneShot;
  });
  // With only main voices over the limit (more playing sources than voices),
  // the oldest of those gives way instead.
  voices_.erase(oldestOneShot != voices_.end() ? oldestOneShot : voices_.begin());
}

void AudioMixer::RememberVolume(const void* source, float volume) {
  for (AudioVoice& voice : voices_) {
    if (voice.source == source)
      voice.volume = volume;
  }
  for (SourceVolume& entry : volumes_) {
    if (entry.source == source) {
      entry.volume = volume;
      return;
    }
  }
  // Reached only for an unknown source, which keeps one entry per source.
  volumes_.push_back({source, volume});
}

float AudioMixer::VolumeOf(const void* source) const {
  for (const SourceVolume& entry : volumes_) {
    if (entry.source == source)
      return entry.volume;
  }
  return 1.0f;
}

void AudioMixer::DropFinished() {
  std::erase_if(voices_, [](const AudioVoice& voice) { return voice.finished; });
}

}  // namespace wardlux::engine
