// The music: four bars at 80 beats a minute over Cmaj7, Am7, Fmaj7 and G6,
// two beats each. Each chord is an eighth-note arpeggio of soft plucked
// tones over a sustained bass and fifth. Everything is added into the loop
// with wrap-around, so the tails of the last chord ring on into the first
// and the loop has no seam at any point.

#include <array>

#include "tools/sounds/app_sounds.h"
#include "tools/sounds/synth.h"

namespace wardlux::tools {
namespace {

constexpr double kBeat = 60.0 / 80.0;
constexpr double kChordLength = 2 * kBeat;
constexpr int kChords = 4;
constexpr double kLoopLength = kChords * kChordLength;
// The bass of a chord swells in this long before the chord, while the one
// before it fades out over the same stretch.
constexpr double kPadOverlap = 0.35;
constexpr double kPadLead = 0.1;

struct Chord {
  int bass;                // MIDI note
  std::array<int, 4> arp;  // MIDI notes, in playing order
};

constexpr std::array<Chord, kChords> kProgression = {{
    {36, {60, 64, 67, 71}},  // Cmaj7
    {45, {57, 60, 64, 67}},  // Am7
    {41, {57, 60, 65, 64}},  // Fmaj7
    {43, {59, 62, 67, 64}},  // G6
}};

Tone Pluck(int midiNote, double amplitude) {
  Tone tone{NoteFrequency(midiNote),
            amplitude,
            0.010,
            1.4,
            {{1.0, 1.0, 0.45}, {2.0, 0.28, 0.22}, {3.0, 0.08, 0.12}}};
  tone.release = 0.3;
  return tone;
}

Tone Pad(int midiNote, double amplitude) {
  Tone tone{NoteFrequency(midiNote),
            amplitude,
            kPadOverlap,
            kChordLength + kPadOverlap,
            {{1.0, 1.0, 4.0}, {2.0, 0.15, 2.0}}};
  tone.release = kPadOverlap;
  return tone;
}

// The frame at `seconds` into the loop, counted round the loop when it is
// before the start.
std::size_t LoopFrame(double seconds) {
  while (seconds < 0)
    seconds += kLoopLength;
  return Frames(seconds, kMusicSampleRate) % Frames(kLoopLength, kMusicSampleRate);
}

}  // namespace

engine::Result<std::shared_ptr<engine::AudioClip>> MakeMusicLoop() {
  constexpr int kRate = kMusicSampleRate;
  std::vector<float> loop(Frames(kLoopLength, kRate), 0.0f);
  for (int c = 0; c < kChords; ++c) {
    const Chord& chord = kProgression[static_cast<std::size_t>(c)];
    double chordStart = c * kChordLength;
    std::size_t padStart = LoopFrame(chordStart - kPadLead);
    AddWrapped(loop, padStart, RenderTone(Pad(chord.bass, 0.30), kRate));
    AddWrapped(loop, padStart, RenderTone(Pad(chord.bass + 7, 0.12), kRate));
    for (int step = 0; step < 4; ++step) {
      int note = chord.arp[static_cast<std::size_t>(step)];
      AddWrapped(loop, LoopFrame(chordStart + step * (kBeat / 2)),
                 RenderTone(Pluck(note, step == 0 ? 0.30 : 0.24), kRate));
    }
    // The fifth an octave up, softly, on the last sixteenth of the chord:
    // a small lift into the next one that keeps the pattern from sounding
    // mechanical.
    AddWrapped(loop, LoopFrame(chordStart + kChordLength - kBeat / 4),
               RenderTone(Pluck(chord.arp[2] + 12, 0.10), kRate));
  }
  Normalize(loop, 0.5f);
  return ToClip("music", kRate, loop);
}

}  // namespace wardlux::tools
