#pragma once
// The arithmetic of mixing, apart from any device or thread: every voice is
// resampled to the output rate (linear interpolation), mapped to the output
// channels, scaled by its volume and summed; the sum is clipped to full
// scale. The device callback and the tests call the same functions.
//
// Channel mapping: a mono clip feeds every output channel; a stereo clip
// feeds the first two and leaves the rest silent, or is averaged into a
// mono output.

#include <cstdint>
#include <span>

#include "engine/audio/audio_format.h"
#include "engine/audio/audio_voice.h"

namespace wardlux::engine {

// Overwrites `out` (interleaved, a whole number of frames in `format`) with
// the mix of `voices`, clipped to -1..1, and advances each voice by the
// frames written. A voice that does not loop and reaches the end of its
// clip is marked finished and adds nothing after that.
void MixVoices(std::span<AudioVoice> voices, AudioFormat format, std::span<float> out);

// Full scale (-1..1) floats to 16-bit samples, clipping what lies beyond.
void ConvertToInt16(std::span<const float> in, std::span<std::int16_t> out);

}  // namespace wardlux::engine
