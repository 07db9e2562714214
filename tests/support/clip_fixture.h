#pragma once
// Small clips for mixer and source tests, made in memory.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace wardlux::testing {

// Fails the calling test when the shape is invalid.
engine::AudioClipPtr MakeClip(std::string name, int sampleRate, int channels,
                              std::vector<std::int16_t> samples);

// `frames` frames of one mono value.
engine::AudioClipPtr ConstantClip(std::string name, int sampleRate, std::size_t frames,
                                  std::int16_t value);

}  // namespace wardlux::testing
