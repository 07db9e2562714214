#pragma once
// Reading RIFF/WAVE files held in memory. Only what the app's sounds use is
// accepted: integer PCM (plain or in the extensible header) with 8 or 16
// bits per sample in one or two channels. Every size in the file is checked
// against the bytes that are really there before it is used, so a truncated
// file or a header that claims gigabytes is an error, never a read past the
// end or a huge allocation.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace wardlux::engine {

bool HasWavSignature(std::span<const std::uint8_t> bytes);

// `name` becomes the clip's name. Error messages say what is wrong with
// the bytes; the caller adds where they came from.
Result<std::shared_ptr<AudioClip>> DecodeWav(std::span<const std::uint8_t> bytes,
                                             const std::string& name);

}  // namespace wardlux::engine
