#pragma once
// Writing a clip as a 16-bit PCM RIFF/WAVE file, the form the app's sound
// generator commits and the decoder reads back.

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace wardlux::engine {

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace wardlux::engine
