#pragma once
// One clip sounding in the mixer: where it has got to (in frames of the
// clip, fractional because of resampling), how loud it is, and whether it
// starts over at its end.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_loop.h"

namespace wardlux::engine {

struct AudioVoice {
  // A source has one main voice (what Play starts) and any number of
  // one-shots over it.
  enum class Kind { kMain, kOneShot };

  AudioClipPtr clip;
  // The source the voice belongs to; the mixer never reads through it.
  const void* source = nullptr;
  Kind kind = Kind::kMain;
  AudioLoop loop = AudioLoop::kOnce;
  float volume = 1.0f;
  double position = 0;
  // Set by mixing once a voice that does not loop has played to its end.
  bool finished = false;
};

}  // namespace wardlux::engine
