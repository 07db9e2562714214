// A WAVE file is a RIFF container: "RIFF", a size, "WAVE", then chunks of
// a four-letter id, a 32-bit size and that many bytes (plus a pad byte when
// the size is odd). Only "fmt " and "data" matter here; every other chunk is
// skipped. Sizes are compared with the bytes left rather than added to an
// offset, so no claimed size can overflow the arithmetic.

#include "engine/audio/wav_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/little_endian.h"

namespace wardlux::engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The first two bytes of the extensible header's sub-format GUID name the
// format; the other fourteen are the same for every standard one.
constexpr std::array<std::uint8_t, 14> kGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                    0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPlainFormatBytes = 16;
constexpr std::size_t kExtensibleFormatBytes = 40;

bool IdIs(const std::uint8_t* p, std::string_view id) {
  return std::memcmp(p, id.data(), 4) == 0;
}

std::string PrintableId(const std::uint8_t* p) {
  std::string id;
  for (int i = 0; i < 4; ++i) {
    id += (p[i] >= 0x20 && p[i] < 0x7F) ? static_cast<char>(p[i]) : '?';
  }
  return id;
}

struct WavFormat {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
};

Result<WavFormat> ParseFormat(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < kPlainFormatBytes) {
    return Error{"the fmt chunk is " + std::to_string(chunk.size()) +
                 " bytes, shorter than the 16 a format needs"};
  }
  std::uint16_t tag = ReadLittleEndian16(&chunk[0]);
  WavFormat format;
  format.channels = ReadLittleEndian16(&chunk[2]);
  std::uint32_t sampleRate = ReadLittleEndian32(&chunk[4]);
  std::uint16_t blockAlign = ReadLittleEndian16(&chunk[12]);
  format.bitsPerSample = ReadLittleEndian16(&chunk[14]);

  if (tag == kFormatExtensible) {
    if (chunk.size() < kExtensibleFormatBytes) {
      return Error{"the extensible fmt chunk is " + std::to_string(chunk.size()) +
                   " bytes, shorter than the 40 it needs"};
    }
    std::uint16_t subFormat = ReadLittleEndian16(&chunk[24]);
    if (std::memcmp(&chunk[26], kGuidTail.data(), kGuidTail.size()) != 0 ||
        subFormat != kFormatPcm) {
      return Error{"the extensible format does not hold integer PCM"};
    }
    std::uint16_t validBits = ReadLittleEndian16(&chunk[18]);
    if (validBits != 0 && validBits != format.bitsPerSample) {
      return Error{"samples with " + std::to_string(validBits) + " valid bits in " +
                   std::to_string(format.bitsPerSample) + "-bit containers are not supported"};
    }
  } else if (tag != kFormatPcm) {
    return Error{"format tag " + std::to_string(tag) + " is not integer PCM (tag 1)"};
  }

  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
    return Error{std::to_string(format.bitsPerSample) +
                 "-bit samples are not supported (only 8 and 16 bits)"};
  }
  if (format.channels < 1 || format.channels > AudioClip::kMaxChannels) {
    return Error{std::to_string(format.channels) +
                 " channels are not supported (only mono and stereo)"};
  }
  if (sampleRate < static_cast<std::uint32_t>(AudioClip::kMinSampleRate) ||
      sampleRate > static_cast<std::uint32_t>(AudioClip::kMaxSampleRate)) {
    return Error{"sample rate " + std::to_string(sampleRate) + " Hz is outside " +
                 std::to_string(AudioClip::kMinSampleRate) + " to " +
                 std::to_string(AudioClip::kMaxSampleRate) + " Hz"};
  }
  format.sampleRate = static_cast<int>(sampleRate);
  int frameBytes = format.channels * format.bitsPerSample / 8;
  if (blockAlign != frameBytes) {
    return Error{"block align " + std::to_string(blockAlign) + " does not match " +
                 std::to_string(format.channels) + " channels of " +
                 std::to_string(format.bitsPerSample) + " bits"};
  }
  return format;
}

std::vector<std::int16_t> ConvertSamples(std::span<const std::uint8_t> data, int bitsPerSample) {
  std::vector<std::int16_t> samples;
  if (bitsPerSample == 8) {
    // 8-bit WAV samples are unsigned with silence at 128.
    samples.resize(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
      samples[i] = static_cast<std::int16_t>((static_cast<int>(data[i]) - 128) * 256);
    }
  } else {
    samples.resize(data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(ReadLittleEndian16(&data[2 * i]));
    }
  }
  return samples;
}

}  // namespace

bool HasWavSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 12 && IdIs(&bytes[0], "RIFF") && IdIs(&bytes[8], "WAVE");
}

Result<std::shared_ptr<AudioClip>> DecodeWav(std::span<const std::uint8_t> bytes,
                                             const std::string& name) {
  if (!HasWavSignature(bytes)) {
    return Error{"not a RIFF/WAVE file"};
  }
  std::uint32_t riffSize = ReadLittleEndian32(&bytes[4]);
  // The RIFF size counts from after its own field; "WAVE" is its first four
  // bytes. Bytes after the RIFF container are ignored, as other readers do.
  if (riffSize < 4) {
    return Error{"the RIFF size " + std::to_string(riffSize) + " is too small to hold a WAVE form"};
  }
  if (riffSize > bytes.size() - 8) {
    return Error{"truncated: the RIFF header claims " + std::to_string(riffSize) +
                 " bytes but only " + std::to_string(bytes.size() - 8) + " follow"};
  }
  std::span<const std::uint8_t> rest = bytes.subspan(12, riffSize - 4);

  std::optional<WavFormat> format;
  std::optional<std::span<const std::uint8_t>> data;
  while (!rest.empty()) {
    if (rest.size() < kChunkHeaderBytes) {
      return Error{"truncated: " + std::to_string(rest.size()) +
                   " stray bytes where a chunk header should be"};
    }
    std::string id = PrintableId(rest.data());
    std::uint32_t size = ReadLittleEndian32(&rest[4]);
    rest = rest.subspan(kChunkHeaderBytes);
    if (size > rest.size()) {
      return Error{"truncated: the " + id + " chunk claims " + std::to_string(size) +
                   " bytes but only " + std::to_string(rest.size()) + " follow"};
    }
    std::span<const std::uint8_t> body = rest.first(size);
    // A missing pad byte after an odd-sized last chunk is a common writer
    // fault that loses nothing, so it is forgiven.
    rest = rest.subspan(std::min<std::size_t>(rest.size(), std::size_t{size} + (size & 1u)));

    if (id == "fmt " && !format) {
      Result<WavFormat> parsed = ParseFormat(body);
      if (!parsed)
        return parsed.GetError();
      format = *parsed;
    } else if (id == "data" && !data) {
      data = body;
    }
  }
  if (!format)
    return Error{"no fmt chunk"};
  if (!data)
    return Error{"no data chunk"};

  std::size_t frameBytes = static_cast<std::size_t>(format->channels) *
                           static_cast<std::size_t>(format->bitsPerSample / 8);
  if (data->empty())
    return Error{"the data chunk holds no samples"};
  if (data->size() % frameBytes != 0) {
    return Error{"the data chunk's " + std::to_string(data->size()) +
                 " bytes are not a whole number of " + std::to_string(frameBytes) + "-byte frames"};
  }
  std::size_t sampleCount = data->size() / static_cast<std::size_t>(format->bitsPerSample / 8);
  if (sampleCount > AudioClip::kMaxSamples) {
    return Error{std::to_string(sampleCount) + " samples are more than the limit of " +
                 std::to_string(AudioClip::kMaxSamples)};
  }
  Result<std::shared_ptr<AudioClip>> clip = AudioClip::FromSamples(
      name, format->sampleRate, format->channels, ConvertSamples(*data, format->bitsPerSample));
  return clip;
}

}  // namespace wardlux::engine
