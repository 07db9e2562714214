// The confirmation chime: G5 then C6, a rising fourth, each a small bell
// whose upper partials die away before the fundamental.

#include "tools/sounds/app_sounds.h"
#include "tools/sounds/synth.h"

namespace wardlux::tools {
namespace {

Tone Bell(int midiNote, double amplitude, double duration) {
  return Tone{NoteFrequency(midiNote),
              amplitude,
              0.003,
              duration,
              {{1.0, 1.0, 0.16}, {2.0, 0.32, 0.08}, {3.0, 0.12, 0.045}, {4.16, 0.05, 0.03}}};
}

}  // namespace

engine::Result<std::shared_ptr<engine::AudioClip>> MakeMultSound() {
  constexpr int kRate = kEffectSampleRate;
  std::vector<float> buffer(Frames(0.250, kRate), 0.0f);
  AddAt(buffer, 0, RenderTone(Bell(79, 0.8, 0.250), kRate));
  AddAt(buffer, Frames(0.085, kRate), RenderTone(Bell(84, 1.0, 0.165), kRate));
  Normalize(buffer, 0.6f);
  FadeOut(buffer, kRate, 0.040);
  return ToClip("mult", kRate, buffer);
}

}  // namespace wardlux::tools
