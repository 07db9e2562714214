#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace wardlux::engine {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      playOnStart(other.playOnStart),
      volume_(other.volume_) {}

AudioSource::~AudioSource() {
  ReleaseVoices();
}

void AudioSource::SetClip(AudioClipPtr newClip) {
  if (playing_)
    Stop();
  clip = std::move(newClip);
}

void AudioSource::Play() {
  if (!clip) {
    playing_ = false;
    return;
  }
  playing_ = true;
  playingLoop_ = loop ? AudioLoop::kRepeat : AudioLoop::kOnce;
  playingSince_ = IsLive() ? Clock().Now() : 0;
  playingDuration_ = clip->DurationSeconds();
  if (AudioOutput* output = CurrentOutput())
    output->Play(Key(), clip, volume_, playingLoop_);
}

void AudioSource::Stop() {
  playing_ = false;
  if (AudioOutput* output = CurrentOutput())
    output->Stop(Key());
}

bool AudioSource::IsPlaying() const {
  if (!playing_)
    return false;
  if (playingLoop_ == AudioLoop::kRepeat || !IsLive())
    return true;
  return Clock().Now() - playingSince_ < playingDuration_;
}

void AudioSource::SetVolume(float volume) {
  // Written so that NaN also ends up silent.
  volume_ = volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
  if (AudioOutput* output = CurrentOutput())
    output->SetVolume(Key(), volume_);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot) {
  if (!oneShot)
    return;
  if (AudioOutput* output = CurrentOutput())
    output->PlayOneShot(Key(), std::move(oneShot), volume_);
}

void AudioSource::OnStart() {
  if (playOnStart)
    Play();
}

void AudioSource::OnEnd() {
  playing_ = false;
  ReleaseVoices();
}

AudioSourceKey AudioSource::Key() const {
  return AudioSourceKey{this, HasOwner() ? std::string_view(Owner().Name()) : std::string_view()};
}

AudioOutput* AudioSource::CurrentOutput() {
  // An ended source makes no sound, even when another component's end step
  // still talks to it while the scene closes.
  AudioOutput* found = IsLive() && !Ended() ? GetRuntime().Services().Find<AudioOutput>() : nullptr;
  if (found != output_) {
    ReleaseVoices();
    output_ = found;
    if (found)
      outputLifetime_ = found->Lifetime();
  }
  return found;
}

void AudioSource::ReleaseVoices() {
  // Only the output this source played on holds its voices, and it is
  // called only while it still exists.
  if (output_ && !outputLifetime_.expired())
    output_->Release(Key());
  output_ = nullptr;
  outputLifetime_.reset();
}

}  // namespace wardlux::engine
