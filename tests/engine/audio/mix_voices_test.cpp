// The mixing arithmetic on small buffers: sums, volumes, clipping, the
// conversion of rates and channel counts, looping and the end of a clip.

#include "engine/audio/mix_voices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/clip_fixture.h"

namespace wardlux::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Both formats run at 22050 Hz, so a clip recorded at that rate moves one frame per output frame
// and its samples reach the buffer without interpolation.
constexpr engine::AudioFormat kMono22k{22050, 1};
constexpr engine::AudioFormat kStereo22k{22050, 2};

// Sets just the clip, volume and loop mode; the position and the finished flag keep their
// defaults, so a new voice starts at frame 0.
engine::AudioVoice Voice(engine::AudioClipPtr clip, float volume = 1.0f,
                         engine::AudioLoop loop = engine::AudioLoop::kOnce) {
  engine::AudioVoice voice;
  voice.clip = std::move(clip);
  voice.volume = volume;
  voice.loop = loop;
  return voice;
}

// Takes the voices by reference because MixVoices advances them: a second call on the same vector
// carries on where the first one stopped.
std::vector<float> Mix(std::vector<engine::AudioVoice>& voices, engine::AudioFormat format,
                       std::size_t frames) {
  // The 99 filler is far outside the range of a mix, so a sample that MixVoices adds to or skips,
  // rather than overwrites, fails the test.
  std::vector<float> out(frames * static_cast<std::size_t>(format.channels), 99.0f);
  engine::MixVoices(voices, format, out);
  return out;
}

TEST(MixVoices, SumsVoicesScaledByTheirVolumes) {
  std::vector<engine::AudioVoice> voices = {Voice(ConstantClip("a", 22050, 8, 8192)),
                                            Voice(ConstantClip("b", 22050, 8, 8192), 0.5f)};
  // 8192 / 32768 is 0.25, and the second voice at half volume adds 0.125. Four frames of eight are
  // mixed, so neither clip ends here.
  EXPECT_THAT(Mix(voices, kMono22k, 4), Each(FloatEq(0.25f + 0.125f)));
}

TEST(MixVoices, AVoiceAtVolumeZeroIsSilentButMovesOn) {
  std::vector<engine::AudioVoice> voices = {Voice(ConstantClip("a", 22050, 8, 16000), 0.0f)};
  EXPECT_THAT(Mix(voices, kMono22k, 4), Each(FloatEq(0.0f)));
  // Muting must not freeze a voice: turned up again later, it has to be where it would have been
  // if heard.
  EXPECT_DOUBLE_EQ(voices[0].position, 4.0);
  EXPECT_FALSE(voices[0].finished);
}

TEST(MixVoices, NoVoicesOverwritesTheBufferWithSilence) {
  std::vector<engine::AudioVoice> voices;
  EXPECT_THAT(Mix(voices, kStereo22k, 3), Each(FloatEq(0.0f)));
}

TEST(MixVoices, ClipsTheSumToFullScale) {
  std::vector<engine::AudioVoice> loud = {Voice(ConstantClip("a", 22050, 4, 24576)),
                                          Voice(ConstantClip("b", 22050, 4, 24576))};
  // Each voice is at 24576 / 32768 = 0.75, so the sum of 1.5 is cut to 1.0.
  EXPECT_THAT(Mix(loud, kMono22k, 4), Each(FloatEq(1.0f)));
  std::vector<engine::AudioVoice> low = {Voice(ConstantClip("a", 22050, 4, -24576)),
                                         Voice(ConstantClip("b", 22050, 4, -32768))};
  // Here -0.75 and -1.0 add up to -1.75, which is cut to -1.0.
  EXPECT_THAT(Mix(low, kMono22k, 4), Each(FloatEq(-1.0f)));
}

TEST(ConvertToInt16, RoundsAndClips) {
  std::vector<float> in = {0.0f, 0.5f, -0.5f, 1.0f, 2.0f, -2.0f};
  std::vector<std::int16_t> out(in.size());
  engine::ConvertToInt16(in, out);
  // Full scale is 32768, so 0.5 gives 16384, but 1.0 would give 32768, one more than 16 bits hold,
  // and becomes 32767. The negative side does reach -32768.
  EXPECT_THAT(out, ElementsAre(0, 16384, -16384, 32767, 32767, -32768));
}

TEST(MixVoices, UpsamplesByInterpolatingBetweenFrames) {
  // 11025 Hz into 22050 Hz: every other output frame falls half-way.
  std::vector<engine::AudioVoice> voices = {Voice(MakeClip("a", 11025, 1, {0, 16384, 0, -16384}))};
  // The position moves by half a frame per output frame. The last one falls at 3.5, between -0.5
  // and the silence after the clip, hence -0.25.
  EXPECT_THAT(Mix(voices, kMono22k, 8),
              Pointwise(FloatNear(1e-6f), {0.0f, 0.25f, 0.5f, 0.25f, 0.0f, -0.25f, -0.5f,
                                           // After the last frame of a clip that plays once
                                           // comes silence.
                                           -0.25f}));
  // Eight steps of 0.5 bring the position to 4.0, the clip's length.
  EXPECT_TRUE(voices[0].finished);
}

TEST(MixVoices, DownsamplesByStepping) {
  std::vector<engine::AudioVoice> voices = {
      Voice(MakeClip("a", 44100, 1, {1024, 2048, 3072, 4096, 5120, 6144}))};
  // Each output frame moves two source frames, so frames 0, 2 and 4 are heard and the fourth
  // output, at position 6, is past the end.
  EXPECT_THAT(Mix(voices, kMono22k, 4),
              Pointwise(FloatEq(), {1024 / 32768.0f, 3072 / 32768.0f, 5120 / 32768.0f, 0.0f}));
}

TEST(MixVoices, MonoFeedsEveryOutputChannel) {
  std::vector<engine::AudioVoice> voices = {Voice(MakeClip("a", 22050, 1, {8192, -8192}))};
  EXPECT_THAT(Mix(voices, kStereo22k, 2), Pointwise(FloatEq(), {0.25f, 0.25f, -0.25f, -0.25f}));
}

TEST(MixVoices, StereoKeepsItsSidesOrIsAveragedIntoMono) {
  auto clip = MakeClip("a", 22050, 2, {8192, -8192, 16384, 0});
  std::vector<engine::AudioVoice> stereo = {Voice(clip)};
  EXPECT_THAT(Mix(stereo, kStereo22k, 2), Pointwise(FloatEq(), {0.25f, -0.25f, 0.5f, 0.0f}));
  std::vector<engine::AudioVoice> mono = {Voice(clip)};
  // The sides are averaged, not added: (0.25 - 0.25) / 2 is 0 and (0.5 + 0) / 2 is 0.25.
  EXPECT_THAT(Mix(mono, kMono22k, 2), Pointwise(FloatEq(), {0.0f, 0.25f}));
  // Past two channels, the extra ones stay silent.
  std::vector<engine::AudioVoice> surround = {Voice(clip)};
  EXPECT_THAT(Mix(surround, engine::AudioFormat{22050, 4}, 1),
              Pointwise(FloatEq(), {0.25f, -0.25f, 0.0f, 0.0f}));
}

TEST(MixVoices, ALoopStartsOverAndJoinsItsEndToItsStart) {
  std::vector<engine::AudioVoice> voices = {
      Voice(MakeClip("a", 11025, 1, {0, 16384}), 1.0f, engine::AudioLoop::kRepeat)};
  // Half-way between the last frame and the first comes their midpoint,
  // not a drop to silence.
  EXPECT_THAT(Mix(voices, kMono22k, 6),
              Pointwise(FloatNear(1e-6f), {0.0f, 0.25f, 0.5f, 0.25f, 0.0f, 0.25f}));
  EXPECT_FALSE(voices[0].finished);
  // The six frames before moved 3.0 source frames, one and a half turns of the two-frame clip, so
  // this buffer begins at frame 1.
  EXPECT_THAT(Mix(voices, kMono22k, 2), Pointwise(FloatNear(1e-6f), {0.5f, 0.25f}));
}

TEST(MixVoices, AClipThatPlaysOnceEndsAcrossBuffers) {
  std::vector<engine::AudioVoice> voices = {Voice(MakeClip("a", 22050, 1, {3277, 6554, 9830}))};
  EXPECT_THAT(Mix(voices, kMono22k, 2), Pointwise(FloatEq(), {3277 / 32768.0f, 6554 / 32768.0f}));
  // After two of three frames there is still one to play, so the voice must not be marked finished
  // yet.
  EXPECT_FALSE(voices[0].finished);
  EXPECT_THAT(Mix(voices, kMono22k, 3), Pointwise(FloatEq(), {9830 / 32768.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(voices[0].finished);
  // A finished voice left in the list adds nothing, and the buffer is still overwritten.
  EXPECT_THAT(Mix(voices, kMono22k, 2), Each(FloatEq(0.0f)));
}

}  // namespace
}  // namespace wardlux::testing
