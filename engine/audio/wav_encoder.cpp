#include "engine/audio/wav_encoder.h"

#include <string_view>

namespace wardlux {
namespace {

void PutId(std::vector<std::uint8_t>& out, std::string_view id) {
  out.insert(out.end(), id.begin(), id.end());
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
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
  Put32(out, 4 + (8 + 16) + (8 + dataBytes));
  PutId(out, "WAVE");
  PutId(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, sampleRate);
  Put32(out, sampleRate * channels * kBytesPerSample);
  Put16(out, channels * kBytesPerSample);
  Put16(out, kBytesPerSample * 8);
  PutId(out, "data");
  Put32(out, dataBytes);
  for (std::int16_t sample : clip.Samples())
    Put16(out, static_cast<std::uint16_t>(sample));
  // 16-bit samples always make an even-sized chunk, so no pad byte is needed.
  return out;
}

}  // namespace wardlux
