/*
 * Clears the output, adds the voices into it one after another and clips only the finished sum.
 * Each voice carries its own position from call to call, so a buffer continues where the previous
 * one stopped. Once a voice is marked finished, later calls skip it, but it stays in the caller's
 * list.
 */
#include "engine/audio/mix_voices.h"

#include <algorithm>
#include <cmath>

namespace wardlux::engine {
namespace {

constexpr float kInt16Scale = 1.0f / 32768.0f;

// The clip's sample of `channel` at fractional frame `position`, between
// the two frames around it. After the last frame comes the first for a
// looping voice and silence for one that plays once, so the end of a loop
// joins its start without a step.
float Interpolate(const AudioClip& clip, int channel, std::size_t frame, float fraction,
                  AudioLoop loop) {
  std::size_t frames = clip.FrameCount();
  float a = clip.Sample(frame, channel) * kInt16Scale;
  if (fraction == 0.0f)
    return a;
  std::size_t nextFrame = frame + 1;
  float b = 0.0f;
  if (nextFrame < frames) {
    b = clip.Sample(nextFrame, channel) * kInt16Scale;
  } else if (loop == AudioLoop::kRepeat) {
    b = clip.Sample(0, channel) * kInt16Scale;
  }
  return a + (b - a) * fraction;
}

// Relies on MixVoices having ruled out an absent or empty clip and a format without channels or
// rate, since it divides by the rate and the channel count.
void MixOneVoice(AudioVoice& voice, AudioFormat format, std::span<float> out) {
  const AudioClip& clip = *voice.clip;
  const auto frames = static_cast<double>(clip.FrameCount());
  // A 22050 Hz clip in a 44100 Hz output advances 0.5 clip frames per output frame.
  const double step = static_cast<double>(clip.SampleRate()) / format.sampleRate;
  const int outChannels = format.channels;
  const std::size_t outFrames = out.size() / static_cast<std::size_t>(outChannels);
  const float volume = voice.volume;

  for (std::size_t i = 0; i < outFrames; ++i) {
    if (voice.position >= frames) {
      if (voice.loop == AudioLoop::kRepeat) {
        // Keeps the overshoot: position 100.5 in a 100-frame clip becomes 0.5, so the loop's
        // timing does not drift.
        voice.position = std::fmod(voice.position, frames);
      } else {
        voice.finished = true;
        return;
      }
    }
    auto frame = static_cast<std::size_t>(voice.position);
    auto fraction = static_cast<float>(voice.position - static_cast<double>(frame));
    float* target = &out[i * static_cast<std::size_t>(outChannels)];
    // A muted voice skips the arithmetic but still advances below, so raising its volume later
    // finds it at the right place.
    if (volume > 0.0f) {
      if (clip.Channels() == 1) {
        float value = Interpolate(clip, 0, frame, fraction, voice.loop) * volume;
        for (int c = 0; c < outChannels; ++c)
          target[c] += value;
      } else if (outChannels == 1) {
        float left = Interpolate(clip, 0, frame, fraction, voice.loop);
        float right = Interpolate(clip, 1, frame, fraction, voice.loop);
        target[0] += 0.5f * (left + right) * volume;
      } else {
        target[0] += Interpolate(clip, 0, frame, fraction, voice.loop) * volume;
        target[1] += Interpolate(clip, 1, frame, fraction, voice.loop) * volume;
      }
    }
    voice.position += step;
  }
  // Catches a voice that ends exactly with the buffer, which would otherwise count as unfinished
  // until the next call.
  if (voice.loop == AudioLoop::kOnce && voice.position >= frames)
    voice.finished = true;
}

}  // namespace

void MixVoices(std::span<AudioVoice> voices, AudioFormat format, std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  if (format.channels < 1 || format.sampleRate < 1)
    return;
  // With two channels, 5 values give 4 to mix; the odd one stays at zero.
  std::size_t whole = out.size() - out.size() % static_cast<std::size_t>(format.channels);
  std::span<float> frames = out.first(whole);
  for (AudioVoice& voice : voices) {
    if (voice.finished || !voice.clip || voice.clip->FrameCount() == 0) {
      voice.finished = true;
      continue;
    }
    MixOneVoice(voice, format, frames);
  }
  for (float& value : frames)
    value = std::clamp(value, -1.0f, 1.0f);
}

void ConvertToInt16(std::span<const float> in, std::span<std::int16_t> out) {
  std::size_t count = std::min(in.size(), out.size());
  for (std::size_t i = 0; i < count; ++i) {
    float scaled = std::round(in[i] * 32767.0f);
    // The clamp comes before the cast because converting a float outside the 16-bit range is
    // undefined.
    out[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
  }
}

}  // namespace wardlux::engine
