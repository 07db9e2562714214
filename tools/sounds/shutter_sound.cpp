// The shutter: the blades opening (a bright, short burst of band-passed
// noise with a tick on top) and closing 95 ms later (a darker, longer burst
// with a low thump), the two halves a camera makes.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sounds/app_sounds.h"
#include "tools/sounds/biquad_filter.h"
#include "tools/sounds/noise_source.h"
#include "tools/sounds/synth.h"

namespace wardlux::tools {
namespace {

struct Burst {
  double start;
  double length;
  double centre;  // Hz of the band-pass
  double q;
  double decay;  // seconds to 1/e
  float level;
  double thumpFrequency;
  float thumpLevel;
};

void AddBurst(std::vector<float>& buffer, int rate, const Burst& burst, NoiseSource& noise) {
  BiquadFilter band(BiquadFilter::Response::kBandPass, rate, burst.centre, burst.q);
  BiquadFilter tick(BiquadFilter::Response::kHighPass, rate, 5000.0, 0.7);
  std::size_t start = Frames(burst.start, rate);
  std::size_t frames = Frames(burst.length, rate);
  for (std::size_t i = 0; i < frames && start + i < buffer.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    // A 1 ms rise keeps the burst from starting with a step.
    double rise = std::min(1.0, t / 0.001);
    double envelope = rise * std::exp(-t / burst.decay);
    float white = noise.Next();
    float value = burst.level * static_cast<float>(envelope) * band.Process(white);
    value += 0.5f * static_cast<float>(rise * std::exp(-t / 0.0012)) * tick.Process(white);
    value += burst.thumpLevel * static_cast<float>(rise * std::exp(-t / 0.012)) *
             static_cast<float>(std::sin(2.0 * std::numbers::pi * burst.thumpFrequency * t));
    buffer[start + i] += value;
  }
}

}  // namespace

engine::Result<std::shared_ptr<engine::AudioClip>> MakeShutterSound() {
  constexpr int kRate = kEffectSampleRate;
  std::vector<float> buffer(Frames(0.200, kRate), 0.0f);
  NoiseSource noise(0x5A77E12u);
  AddBurst(buffer, kRate, Burst{0.000, 0.060, 3800.0, 1.1, 0.009, 2.2f, 420.0, 0.10f}, noise);
  AddBurst(buffer, kRate, Burst{0.095, 0.100, 2300.0, 0.9, 0.016, 2.6f, 170.0, 0.35f}, noise);
  Normalize(buffer, 0.7f);
  FadeOut(buffer, kRate, 0.020);
  return ToClip("shutter", kRate, buffer);
}

}  // namespace wardlux::tools
