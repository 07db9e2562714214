#pragma once
// The few building blocks the app's sounds are made of: bell-like tones
// with exponential decay, shaped noise, fades, and the last step into a
// 16-bit clip. Sounds are built in float buffers at full scale -1..1.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace wardlux::tools {

// The pitch of a MIDI note number (69 is A4 at 440 Hz).
double NoteFrequency(int midiNote);

struct Partial {
  double ratio;      // of the fundamental
  double amplitude;  // relative to the fundamental's
  double decay;      // seconds for the partial to fall to 1/e
};

struct Tone {
  double frequency;
  double amplitude;
  double attack;    // seconds of a raised-cosine rise from silence
  double duration;  // seconds from the start to silence
  std::vector<Partial> partials;
  // Seconds of a raised-cosine fall to silence at the end of the duration;
  // the default is just long enough that the cut never clicks.
  double release = 0.004;
};

// The samples of `tone` at `sampleRate`, from its start to its end.
std::vector<float> RenderTone(const Tone& tone, int sampleRate);

// Adds `sound` into `buffer` from frame `start`; what would run past the
// end is dropped.
void AddAt(std::vector<float>& buffer, std::size_t start, const std::vector<float>& sound);
// Adds `sound` into `loop` from frame `start`, wrapping what runs past the
// end to the beginning, so the loop's end flows into its start.
void AddWrapped(std::vector<float>& loop, std::size_t start, const std::vector<float>& sound);

// Scales the buffer so its largest magnitude is `peak`.
void Normalize(std::vector<float>& buffer, float peak);
// A raised-cosine fade to silence over the last `seconds`.
void FadeOut(std::vector<float>& buffer, int sampleRate, double seconds);

// Rounds to 16-bit samples (clipping at full scale) and makes a mono clip.
engine::Result<std::shared_ptr<engine::AudioClip>> ToClip(std::string name, int sampleRate,
                                                          const std::vector<float>& buffer);

std::size_t Frames(double seconds, int sampleRate);

}  // namespace wardlux::tools
