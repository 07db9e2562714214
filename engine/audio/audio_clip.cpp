/*
 * Turns samples into clips by two routes. FromSamples checks the shape of samples already in
 * memory, and only then runs the private constructor; LoadWav checks a file's size, reads it and
 * hands the bytes to the WAV decoder. A refusal at any step comes back as an Error with a message,
 * so a caller must test the Result before using the clip.
 */
#include "engine/audio/audio_clip.h"

#include <system_error>
#include <utility>

#include "engine/audio/wav_decoder.h"
#include "engine/core/files.h"

namespace wardlux::engine {
namespace {

// The largest file worth reading: the most samples a clip may hold, at two
// bytes each, plus room for headers and chunks the decoder skips.
constexpr std::uintmax_t kMaxWavFileBytes = AudioClip::kMaxSamples * 2 + 1024 * 1024;

}  // namespace

// Checks nothing itself. FrameCount divides by the channel count and DurationSeconds by the rate,
// so both must already be known to be nonzero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)) {}

Result<std::shared_ptr<AudioClip>> AudioClip::FromSamples(std::string name, int sampleRate,
                                                          int channels,
                                                          std::vector<std::int16_t> samples) {
  if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
    return Error{"audio clip " + name + ": sample rate " + std::to_string(sampleRate) +
                 " Hz is outside " + std::to_string(kMinSampleRate) + " to " +
                 std::to_string(kMaxSampleRate) + " Hz"};
  }
  // Must come before the whole-frame check below, which divides by the channel count.
  if (channels < 1 || channels > kMaxChannels) {
    return Error{"audio clip " + name + ": " + std::to_string(channels) +
                 " channels (only mono and stereo are supported)"};
  }
  if (samples.empty()) {
    return Error{"audio clip " + name + ": no samples"};
  }
  // Five stereo samples leave a remainder of 1 and are refused; six make three frames.
  if (samples.size() % static_cast<std::size_t>(channels) != 0) {
    return Error{"audio clip " + name + ": " + std::to_string(samples.size()) +
                 " samples are not a whole number of " + std::to_string(channels) +
                 "-channel frames"};
  }
  // The limit counts samples over all channels, 57,600,000 in total, so a mono clip may last twice
  // as long as a stereo one at the same rate.
  if (samples.size() > kMaxSamples) {
    return Error{"audio clip " + name + ": " + std::to_string(samples.size()) +
                 " samples are more than the limit of " + std::to_string(kMaxSamples)};
  }
  // std::make_shared could not reach the private constructor, hence the plain new.
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

Result<std::shared_ptr<AudioClip>> AudioClip::LoadWav(const std::filesystem::path& path) {
  // The size is checked before reading, so a huge file is refused without
  // being loaded into memory.
  std::error_code error;
  // With the error_code overload a missing file becomes an Error here instead of an exception.
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    return Error{"cannot read the sound " + path.string() + ": " + error.message()};
  }
  if (size > kMaxWavFileBytes) {
    return Error{"the sound " + path.string() + " is " + std::to_string(size) +
                 " bytes, more than the limit of " + std::to_string(kMaxWavFileBytes)};
  }
  Result<std::vector<std::uint8_t>> bytes = ReadBinaryFile(path);
  if (!bytes)
    return bytes.GetError();
  // The clip is named after the stem: "sounds/click.wav" becomes "click".
  Result<std::shared_ptr<AudioClip>> clip = DecodeWav(*bytes, path.stem().string());
  if (!clip)
    return Error{path.string() + ": " + clip.ErrorMessage()};
  return clip;
}

}  // namespace wardlux::engine
