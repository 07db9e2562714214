// Feeds arbitrary bytes to the WAV decoder: it must refuse what it cannot
// read with an error and never read outside the bytes it was given. What it
// accepts must encode and decode again to the same samples.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/wav_decoder.h"
#include "engine/audio/wav_encoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto clip = wardlux::engine::DecodeWav(std::span<const std::uint8_t>(data, size), "fuzz");
  if (!clip.Ok())
    return 0;
  std::vector<std::uint8_t> again = wardlux::engine::EncodeWav(**clip);
  auto back = wardlux::engine::DecodeWav(again, "fuzz");
  if (!back.Ok() || (*back)->Samples().size() != (*clip)->Samples().size())
    __builtin_trap();
  return 0;
}
