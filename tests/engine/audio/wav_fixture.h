#pragma once
// Builds WAVE files byte by byte, independently of the engine's encoder, so
// the decoder is tested on files it did not write, including 8-bit and
// extensible ones and every kind of damaged header.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wardlux::testing {

struct WavChunk {
  std::string id;
  std::vector<std::uint8_t> body;
  // Overrides the size field written for the chunk (a header that lies).
  std::optional<std::uint32_t> claimedSize;
};

// A chunk with its header and the pad byte after an odd-sized body.
std::vector<std::uint8_t> ChunkBytes(const WavChunk& chunk);

// A 16-byte PCM format body.
std::vector<std::uint8_t> FormatBody(std::uint16_t tag, int channels, std::uint32_t sampleRate,
                                     int bitsPerSample);
// The 40-byte extensible format body with the given sub-format code.
std::vector<std::uint8_t> ExtensibleFormatBody(int channels, std::uint32_t sampleRate,
                                               int bitsPerSample, std::uint16_t subFormat);

// "RIFF", a size (the true one unless `claimedRiffSize` says otherwise),
// "WAVE" and the chunks in order.
std::vector<std::uint8_t> RiffFile(const std::vector<WavChunk>& chunks,
                                   std::optional<std::uint32_t> claimedRiffSize = std::nullopt);

// A plain PCM file: samples already in the file's encoding (unsigned bytes
// for 8 bits, little-endian signed pairs for 16).
std::vector<std::uint8_t> PcmWav(int channels, std::uint32_t sampleRate, int bitsPerSample,
                                 const std::vector<std::uint8_t>& data);

// Little-endian bytes of 16-bit samples.
std::vector<std::uint8_t> Int16Bytes(const std::vector<std::int16_t>& samples);

}  // namespace wardlux::testing
