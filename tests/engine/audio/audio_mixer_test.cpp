// The mixer's voices per source (a main voice that Play replaces, one-shots
// over it, one volume for all of a source's voices) and the queued handoff
// of the mixing output.

#include "engine/audio/audio_mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/mixer_audio_output.h"
#include "tests/support/clip_fixture.h"

namespace wardlux::testing {
namespace {

using ::testing::Each;
using ::testing::Eq;
using ::testing::FloatEq;

// The clips in these tests are 22050 Hz as well, so one clip frame is one output frame. A sample
// of 8192 out of 32768 is heard as 0.25 and one of 4096 as 0.125, which is where the expected
// levels come from.
constexpr engine::AudioFormat kMono{22050, 1};
const int kMusic = 0;
const int kEffects = 0;
// A source is known to the mixer by an address alone. Both integers hold 0, but they are separate
// objects, so their addresses differ and the two sources stay distinct.
const void* const kMusicSource = &kMusic;
const void* const kEffectsSource = &kEffects;

// Each call moves the voices on by the given number of frames, so successive calls hear successive
// stretches of a clip. One float per frame is enough only because the format is mono.
std::vector<float> Mix(engine::AudioMixer& mixer, std::size_t frames) {
  std::vector<float> out(frames);
  mixer.Mix(out);
  return out;
}

// Names come in the order of the mixer's voice list, and the tests below depend on that order to
// tell which voice is oldest.
std::vector<std::string> ClipNames(const engine::AudioMixer& mixer) {
  std::vector<std::string> names;
  for (const engine::AudioVoice& voice : mixer.Voices())
    names.push_back(voice.clip->Name());
  return names;
}

TEST(AudioMixer, PlayReplacesTheMainVoiceAndLeavesOneShots) {
  engine::AudioMixer mixer(kMono);
  mixer.Play(kMusicSource, ConstantClip("first", 22050, 100, 1000), 1.0f,
             engine::AudioLoop::kRepeat);
  mixer.PlayOneShot(kMusicSource, ConstantClip("ding", 22050, 100, 1000), 1.0f);
  mixer.Play(kMusicSource, ConstantClip("second", 22050, 100, 1000), 1.0f,
             engine::AudioLoop::kRepeat);
  // The replacement stands after the one-shot, so it is a new voice at the end of the list and
  // does not take over the place of the first.
  EXPECT_THAT(ClipNames(mixer), ::testing::ElementsAre("ding", "second"));
}

TEST(AudioMixer, StopEndsTheMainVoiceWhileOneShotsFinish) {
  engine::AudioMixer mixer(kMono);
  mixer.Play(kEffectsSource, ConstantClip("loop", 22050, 10, 8192), 1.0f,
             engine::AudioLoop::kRepeat);
  mixer.PlayOneShot(kEffectsSource, ConstantClip("tick", 22050, 4, 4096), 1.0f);
  mixer.Stop(kEffectsSource);
  // Six frames outlast the four of the tick. The first four hold 0.125 alone, where a loop still
  // running would make them 0.375, and the last two are silent.
  std::vector<float> out = Mix(mixer, 6);
  EXPECT_THAT(std::vector<float>(out.begin(), out.begin() + 4), Each(FloatEq(0.125f)));
  EXPECT_THAT(std::vector<float>(out.begin() + 4, out.end()), Each(FloatEq(0.0f)));
  // The finished one-shot is gone as well.
  EXPECT_TRUE(mixer.Voices().empty());
}

TEST(AudioMixer, AVolumeChangeReachesVoicesAlreadyPlaying) {
  engine::AudioMixer mixer(kMono);
  mixer.PlayOneShot(kEffectsSource, ConstantClip("chime", 22050, 100, 8192), 1.0f);
  EXPECT_THAT(Mix(mixer, 4), Each(FloatEq(0.25f)));
  mixer.SetVolume(kEffectsSource, 0.0f);
  EXPECT_THAT(Mix(mixer, 4), Each(FloatEq(0.0f)));
  // Volume 0 mutes the voice without ending it, so raising the volume brings the same chime back
  // at 0.25 * 0.5 = 0.125.
  mixer.SetVolume(kEffectsSource, 0.5f);
  EXPECT_THAT(Mix(mixer, 4), Each(FloatEq(0.125f)));
}

TEST(AudioMixer, AVolumeBelongsToOneSource) {
  engine::AudioMixer mixer(kMono);
  mixer.Play(kMusicSource, ConstantClip("music", 22050, 100, 8192), 1.0f,
             engine::AudioLoop::kRepeat);
  mixer.PlayOneShot(kEffectsSource, ConstantClip("tick", 22050, 100, 4096), 1.0f);
  mixer.SetVolume(kEffectsSource, 0.0f);
  // The music keeps its full 0.25. The tick would add 0.125 if its source's volume had not reached
  // it.
  EXPECT_THAT(Mix(mixer, 4), Each(FloatEq(0.25f)));
}

TEST(AudioMixer, ReleaseEndsEveryVoiceOfThatSourceOnly) {
  engine::AudioMixer mixer(kMono);
  mixer.Play(kMusicSource, ConstantClip("music", 22050, 100, 8192), 1.0f,
             engine::AudioLoop::kRepeat);
  mixer.Play(kEffectsSource, ConstantClip("hum", 22050, 100, 4096), 1.0f,
             engine::AudioLoop::kRepeat);
  mixer.PlayOneShot(kEffectsSource, ConstantClip("tick", 22050, 100, 4096), 1.0f);
  // Unlike Stop, Release takes the source's one-shots along with its main voice.
  mixer.Release(kEffectsSource);
  EXPECT_THAT(ClipNames(mixer), ::testing::ElementsAre("music"));
  EXPECT_THAT(Mix(mixer, 4), Each(FloatEq(0.25f)));
}

TEST(AudioMixer, TooManyOneShotsDropTheOldestAndKeepTheMusic) {
  engine::AudioMixer mixer(kMono);
  mixer.Play(kMusicSource, ConstantClip("music", 22050, 100, 100), 1.0f,
             engine::AudioLoop::kRepeat);
  for (int i = 0; i < 40; ++i) {
    mixer.PlayOneShot(kEffectsSource, ConstantClip("tick" + std::to_string(i), 22050, 100, 100),
                      1.0f);
  }
  std::vector<std::string> names = ClipNames(mixer);
  // The music and 40 one-shots make 41 voices for 32 places, so the nine oldest one-shots, tick0
  // to tick8, are dropped. The music is older than all of them yet stays. The size is asserted
  // first because the lines below index into the list.
  ASSERT_EQ(names.size(), engine::AudioMixer::kMaxVoices);
  EXPECT_EQ(names.front(), "music");
  EXPECT_EQ(names[1], "tick9");
  EXPECT_EQ(names.back(), "tick39");
}

TEST(AudioMixer, MixesSixteenBitSamples) {
  engine::AudioMixer mixer(engine::AudioFormat{22050, 2});
  mixer.PlayOneShot(kEffectsSource, ConstantClip("a", 22050, 10, 16384), 1.0f);
  mixer.PlayOneShot(kEffectsSource, ConstantClip("b", 22050, 10, 24576), 1.0f);
  std::vector<std::int16_t> out(8);
  mixer.Mix(std::span<std::int16_t>(out));
  // The sum 16384 + 24576 = 40960 is beyond the 16-bit range, so it must saturate at 32767;
  // wrapping round would give -24576.
  EXPECT_THAT(out, Each(Eq(32767)));
}

TEST(MixerAudioOutput, QueuedCallsApplyInOrderAtTheNextRender) {
  engine::MixerAudioOutput output(kMono);
  engine::AudioSourceKey source{kMusicSource, "Music"};
  output.Play(source, ConstantClip("music", 22050, 100, 8192), 1.0f, engine::AudioLoop::kRepeat);
  output.SetVolume(source, 0.5f);
  std::vector<float> out(4);
  output.Render(out);
  // Both calls were made before any rendering, and this first block already has the volume
  // applied: 0.25 * 0.5 = 0.125.
  EXPECT_THAT(out, Each(FloatEq(0.125f)));

  // A source released and a new one at the same identity: the new one's
  // voice survives, because the calls apply in the order they were made.
  output.Release(source);
  output.PlayOneShot(source, ConstantClip("tick", 22050, 100, 4096), 1.0f);
  output.Render(out);
  // Only the tick is heard. Music that outlived the release would add to the level, and a release
  // applied after the one-shot would leave silence.
  EXPECT_THAT(out, Each(FloatEq(0.125f)));
}

}  // namespace
}  // namespace wardlux::testing
