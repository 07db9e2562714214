#include "engine/audio/wav_encoder.h"

#include <string_view>

#include "engine/audio/little_endian.h"

namespace wardlux::engine {
namespace {

void PutId(std::vector<std::uint8_t>& out, std::string_view id) {
  out.insert(out.end(), id.begin(), id.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
  constexpr std::uint32_t kBytesPerSample = 2;
  auto channels = static_cast<std::uint32_t>(clip.Channels());
  auto sampleRate = static_cast<std::uint32_t>(clip.SampleRate());
  // Clips are capped far below 4 GiB, so the sizes fit their 32-bit fields.
  auto dataBytes = static_cast<std::uint32_t>(clip.Samples().size() * kBytesPerSample);

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutId(out, "RIFF");
  AppendLittleEndian32(out, 4 + (8 + 16) + (8 + dataBytes));
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  AppendLittleEndian32(out, 16);
  AppendLittleEndian16(out, 1);
  AppendLittleEndian16(out, channels);
  AppendLittleEndian32(out, sampleRate);
  AppendLittleEndian32(out, sampleRate * channels * kBytesPerSample);
  AppendLittleEndian16(out, channels * kBytesPerSample);
  AppendLittleEndian16(out, kBytesPerSample * 8);
  PutId(out, "data");
  AppendLittleEndian32(out, dataBytes);
  for (std::int16_t sample : clip.Samples())
    AppendLittleEndian16(out, static_cast<std::uint16_t>(sample));
  // 16-bit samples always make an even-sized chunk, so no pad byte is needed.
  return out;
}

}  // namespace wardlux::engine
