/*
 * Holds the shared steps for building a sound in a float buffer. RenderTone makes a tone, AddAt or
 * AddWrapped mixes it in, Normalize sets the peak, and ToClip converts the result to 16-bit
 * samples. One-shot sounds call FadeOut after Normalize; the music loop skips it, as a fade would
 * break its seam.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wardlux::tools {
// Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880.
double NoteFrequency(int midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::size_t Frames(double seconds, int sampleRate) {
  return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

std::vector<float> RenderTone(const Tone& tone, int sampleRate) {
  std::size_t frames = Frames(tone.duration, sampleRate);
  std::vector<float> out(frames, 0.0f);
  const double twoPi = 2.0 * std::numbers::pi;
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / sampleRate;
    double value = 0.0;
    for (const Partial& partial : tone.partials) {
      double frequency = tone.frequency * partial.ratio;
      // Partials above the Nyquist frequency would fold back as noise.
      if (frequency >= sampleRate / 2.0)
        continue;
      value += partial.amplitude * std::exp(-t / partial.decay) * std::sin(twoPi * frequency * t);
    }
    double envelope = 1.0;
    // The raised cosine climbs from 0 to 1 without a corner at either end; the release mirrors it,
    // and the two multiply where they overlap.
    if (tone.attack > 0 && t < tone.attack) {
      envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * t / tone.attack);
    }
    double untilEnd = tone.duration - t;
    if (tone.release > 0 && untilEnd < tone.release) {
      envelope *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(untilEnd, 0.0) / tone.release);
    }
    out[i] = static_cast<float>(tone.amplitude * envelope * value);
  }
  return out;
}

// Whatever runs past the end of the buffer is dropped, and the buffer never grows.
void AddAt(std::vector<float>& buffer, std::size_t start, const std::vector<float>& sound) {
  for (std::size_t i = 0; i < sound.size() && start + i < buffer.size(); ++i) {
    buffer[start + i] += sound[i];
  }
}

void AddWrapped(std::vector<float>& loop, std::size_t start, const std::vector<float>& sound) {
  if (loop.empty())
    return;
  // In a loop of 4 frames, a 3-frame sound starting at 3 lands on frames 3, 0 and 1.
  for (std::size_t i = 0; i < sound.size(); ++i)
    loop[(start + i) % loop.size()] += sound[i];
}

void Normalize(std::vector<float>& buffer, float peak) {
  float largest = 0.0f;
  for (float value : buffer)
    largest = std::max(largest, std::abs(value));
  // Silence has no peak to scale from and would divide by zero.
  if (largest == 0.0f)
    return;
  float scale = peak / largest;
  for (float& value : buffer)
    value *= scale;
}

void FadeOut(std::vector<float>& buffer, int sampleRate, double seconds) {
  std::size_t frames = std::min(Frames(seconds, sampleRate), buffer.size());
  // With 4 frames, remaining runs 0.75, 0.5, 0.25, 0 and the gains are about 0.85, 0.5, 0.15, 0.
  for (std::size_t i = 0; i < frames; ++i) {
    // 1 at the start of the fade, 0 on the very last frame.
    double remaining = static_cast<double>(frames - 1 - i) / static_cast<double>(frames);
    std::size_t index = buffer.size() - frames + i;
    buffer[index] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * remaining));
  }
}

engine::Result<std::shared_ptr<engine::AudioClip>> ToClip(std::string name, int sampleRate,
                                                          const std::vector<float>& buffer) {
  std::vector<std::int16_t> samples(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    // Clamping comes first because a value beyond full scale would not fit the 16-bit cast.
    double scaled = std::round(std::clamp(static_cast<double>(buffer[i]), -1.0, 1.0) * 32767.0);
    samples[i] = static_cast<std::int16_t>(scaled);
  }
  return engine::AudioClip::FromSamples(std::move(name), sampleRate, 1, std::move(samples));
}

}  // namespace wardlux::tools
