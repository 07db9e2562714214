/*
 * Turns each source call into a command that carries only the source's identity, and replays the
 * commands on the mixer when a buffer is rendered. A call is therefore heard from the next Render
 * on, not at once. The mutex guards queued_ alone; applying_ and the mixer are used without it.
 */
#include "engine/audio/mixer_audio_output.h"

#include <utility>

namespace wardlux::engine {
namespace {

// Only a starting reservation: a 65th command queued between two buffers still fits, at the cost
// of a reallocation under the lock.
constexpr std::size_t kQueueCapacity = 64;

}  // namespace

MixerAudioOutput::MixerAudioOutput(AudioFormat format) : mixer_(format) {
  queued_.reserve(kQueueCapacity);
  applying_.reserve(kQueueCapacity);
}

void MixerAudioOutput::Play(AudioSourceKey source, AudioClipPtr clip, float volume,
                            AudioLoop loop) {
  Queue({Command::Kind::kPlay, source.identity, std::move(clip), volume, loop});
}

void MixerAudioOutput::Stop(AudioSourceKey source) {
  // The clip, volume and loop here are fillers that ApplyQueued does not read for a stop.
  Queue({Command::Kind::kStop, source.identity, nullptr, 0.0f, AudioLoop::kOnce});
}

void MixerAudioOutput::PlayOneShot(AudioSourceKey source, AudioClipPtr clip, float volume) {
  Queue({Command::Kind::kOneShot, source.identity, std::move(clip), volume, AudioLoop::kOnce});
}

void MixerAudioOutput::SetVolume(AudioSourceKey source, float volume) {
  Queue({Command::Kind::kVolume, source.identity, nullptr, volume, AudioLoop::kOnce});
}

void MixerAudioOutput::Release(AudioSourceKey source) {
  Queue({Command::Kind::kRelease, source.identity, nullptr, 0.0f, AudioLoop::kOnce});
}

void MixerAudioOutput::Render(std::span<float> out) {
  ApplyQueued();
  mixer_.Mix(out);
}

void MixerAudioOutput::Render(std::span<std::int16_t> out) {
  ApplyQueued();
  mixer_.Mix(out);
}

void MixerAudioOutput::SetFormat(AudioFormat format, std::size_t bufferFrames) {
  mixer_.SetFormat(format);
  mixer_.ReserveFrames(bufferFrames);
}

void MixerAudioOutput::Queue(Command command) {
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(command));
}

void MixerAudioOutput::ApplyQueued() {
  {
    std::lock_guard lock(mutex_);
    // applying_ was emptied by the previous call, so the main thread gets back an empty vector
    // with its storage intact.
    queued_.swap(applying_);
  }
  for (Command& command : applying_) {
    switch (command.kind) {
      case Command::Kind::kPlay:
        mixer_.Play(command.source, std::move(command.clip), command.volume, command.loop);
        break;
      case Command::Kind::kStop:
        mixer_.Stop(command.source);
        break;
      case Command::Kind::kOneShot:
        mixer_.PlayOneShot(command.source, std::move(command.clip), command.volume);
        break;
      case Command::Kind::kVolume:
        mixer_.SetVolume(command.source, command.volume);
        break;
      case Command::Kind::kRelease:
        mixer_.Release(command.source);
        break;
    }
  }
  // Without this the next swap would put commands already applied back into the queue.
  applying_.clear();
}

}  // namespace wardlux::engine
