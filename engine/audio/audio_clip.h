#pragma once
// A sound in memory: 16-bit PCM samples, interleaved when there are two
// channels, with the rate they were recorded at and a name (the file stem,
// which is also what the silent output records). Clips are immutable once
// made and shared by pointer between the sources that play them and the
// mixer thread, so nothing ever has to copy or lock their samples.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace wardlux::engine {

class AudioClip {
 public:
  static constexpr int kMinSampleRate = 1000;
  static constexpr int kMaxSampleRate = 192000;
  static constexpr int kMaxChannels = 2;
  // Ten minutes of stereo at 48 kHz: far longer than any sound the app
  // plays, so a larger claim is a corrupt or hostile file, refused before
  // anything is allocated for it.
  static constexpr std::uint64_t kMaxSamples = std::uint64_t{48000} * 2 * 600;

  // A RIFF/WAVE file with 8- or 16-bit PCM in one or two channels.
  static Result<std::shared_ptr<AudioClip>> LoadWav(const std::filesystem::path& path);
  // A clip from samples made in memory (synthesized sounds, tests). The
  // count must be a whole number of frames, and at least one frame.
  static Result<std::shared_ptr<AudioClip>> FromSamples(std::string name, int sampleRate,
                                                        int channels,
                                                        std::vector<std::int16_t> samples);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  // Frames are samples across all channels at one instant.
  std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  double DurationSeconds() const { return static_cast<double>(FrameCount()) / sampleRate_; }
  std::span<const std::int16_t> Samples() const { return samples_; }
  // The sample of `channel` in frame `frame`; both must be in range.
  std::int16_t Sample(std::size_t frame, int channel) const {
    return samples_[frame * static_cast<std::size_t>(channels_) +
                    static_cast<std::size_t>(channel)];
  }

 private:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<std::int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace wardlux::engine
