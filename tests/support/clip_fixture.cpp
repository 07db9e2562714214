/*
 * Builds audio clips from samples held in memory, through one checked path: ConstantClip fills a
 * mono vector and hands it to MakeClip.
 */
#include "tests/support/clip_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace wardlux::testing {

engine::AudioClipPtr MakeClip(std::string name, int sampleRate, int channels,
                              std::vector<std::int16_t> samples) {
  engine::Result<std::shared_ptr<engine::AudioClip>> clip =
      engine::AudioClip::FromSamples(std::move(name), sampleRate, channels, std::move(samples));
  // This failure does not stop the test: the caller goes on and gets nullptr from the next line.
  EXPECT_TRUE(clip) << (clip ? "" : clip.ErrorMessage());
  return clip ? engine::AudioClipPtr(*clip) : nullptr;
}

engine::AudioClipPtr ConstantClip(std::string name, int sampleRate, std::size_t frames,
                                  std::int16_t value) {
  return MakeClip(std::move(name), sampleRate, 1, std::vector<std::int16_t>(frames, value));
}

}  // namespace wardlux::testing
