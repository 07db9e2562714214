/*
 * Assembles WAVE files in memory from the inside out: format and sample bytes become chunk bodies,
 * each chunk gets its header and padding, and the RIFF header goes in front last, once the total
 * is known. Sizes come from the real bodies unless a caller claims another value, and a claimed
 * size changes the header field without adding or removing bytes. The functions share no state and
 * do not check their input, so impossible formats can be built as easily as valid ones.
 */
#include "tests/engine/audio/wav_fixture.h"

#include "engine/audio/little_endian.h"

namespace wardlux::testing {

// The id is copied as it is, so it must have four characters, including the blank in "fmt ".
std::vector<std::uint8_t> ChunkBytes(const WavChunk& chunk) {
  std::vector<std::uint8_t> out(chunk.id.begin(), chunk.id.end());
  engine::AppendLittleEndian32(
      out, chunk.claimedSize.value_or(static_cast<std::uint32_t>(chunk.body.size())));
  out.insert(out.end(), chunk.body.begin(), chunk.body.end());
  // Padding follows the real body, not the claimed size, and the size field does not count it.
  if (chunk.body.size() % 2 == 1)
    out.push_back(0);
  return out;
}

std::vector<std::uint8_t> FormatBody(std::uint16_t tag, int channels, std::uint32_t sampleRate,
                                     int bitsPerSample) {
  std::vector<std::uint8_t> out;
  // Bytes per frame: 2 channels of 16 bits give 4, and 44100 Hz then gives a byte rate of 176400.
  // Unsigned arithmetic lets the absurd rates of the tests wrap harmlessly.
  auto frameBytes = static_cast<std::uint32_t>(channels * bitsPerSample / 8);
  engine::AppendLittleEndian16(out, tag);
  engine::AppendLittleEndian16(out, static_cast<std::uint32_t>(channels));
  engine::AppendLittleEndian32(out, sampleRate);
  engine::AppendLittleEndian32(out, sampleRate * frameBytes);
  engine::AppendLittleEndian16(out, frameBytes);
  engine::AppendLittleEndian16(out, static_cast<std::uint32_t>(bitsPerSample));
  return out;
}

std::vector<std::uint8_t> ExtensibleFormatBody(int channels, std::uint32_t sampleRate,
                                               int bitsPerSample, std::uint16_t subFormat) {
  std::vector<std::uint8_t> out = FormatBody(0xFFFE, channels, sampleRate, bitsPerSample);
  // Counts the bytes that follow: 2 + 4 + 2 + 14 = 22.
  engine::AppendLittleEndian16(out, 22);
  engine::AppendLittleEndian16(out, static_cast<std::uint32_t>(bitsPerSample));
  engine::AppendLittleEndian32(out, channels == 1 ? 0x4 : 0x3);
  engine::AppendLittleEndian16(out, subFormat);
  for (std::uint8_t byte :
       {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}) {
    out.push_back(byte);
  }
  return out;
}

std::vector<std::uint8_t> RiffFile(const std::vector<WavChunk>& chunks,
                                   std::optional<std::uint32_t> claimedRiffSize) {
  // The WAVE tag belongs to the size, so a file without chunks claims 4 bytes.
  std::vector<std::uint8_t> body = {'W', 'A', 'V', 'E'};
  for (const WavChunk& chunk : chunks) {
    std::vector<std::uint8_t> bytes = ChunkBytes(chunk);
    body.insert(body.end(), bytes.begin(), bytes.end());
  }
  std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
  engine::AppendLittleEndian32(out,
                               claimedRiffSize.value_or(static_cast<std::uint32_t>(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<std::uint8_t> PcmWav(int channels, std::uint32_t sampleRate, int bitsPerSample,
                                 const std::vector<std::uint8_t>& data) {
  return RiffFile(
      {{"fmt ", FormatBody(1, channels, sampleRate, bitsPerSample), {}}, {"data", data, {}}});
}

std::vector<std::uint8_t> Int16Bytes(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> out;
  for (std::int16_t sample : samples)
    engine::AppendLittleEndian16(out, static_cast<std::uint16_t>(sample));
  return out;
}

}  // namespace wardlux::testing
