// The click: a damped high tone over a breath of low-passed noise, quiet
// and quick so that tapping through a list never tires the ear.

#include <algorithm>
#include <cmath>

#include "tools/sounds/app_sounds.h"
#include "tools/sounds/biquad_filter.h"
#include "tools/sounds/noise_source.h"
#include "tools/sounds/synth.h"

namespace wardlux::tools {

engine::Result<std::shared_ptr<engine::AudioClip>> MakeClickSound() {
  constexpr int kRate = kEffectSampleRate;
  std::vector<float> buffer(Frames(0.040, kRate), 0.0f);

  AddAt(buffer, 0,
        RenderTone(Tone{1750.0,
                        1.0,
                        0.0004,
                        0.030,
                        {{1.0, 1.0, 0.0045}, {0.52, 0.6, 0.007}, {2.7, 0.15, 0.0015}}},
                   kRate));

  NoiseSource noise(0x00C11C4Bu);
  BiquadFilter lowPass(BiquadFilter::Response::kLowPass, kRate, 3500.0, 0.7);
  std::size_t noiseFrames = Frames(0.012, kRate);
  for (std::size_t i = 0; i < noiseFrames; ++i) {
    double t = static_cast<double>(i) / kRate;
    // A rise of a third of a millisecond: soft, but no step at the start.
    double envelope = std::min(1.0, t / 0.0003) * std::exp(-t / 0.0015);
    buffer[i] += 0.35f * static_cast<float>(envelope) * lowPass.Process(noise.Next());
  }

  Normalize(buffer, 0.45f);
  FadeOut(buffer, kRate, 0.008);
  return ToClip("click", kRate, buffer);
}

}  // namespace wardlux::tools
