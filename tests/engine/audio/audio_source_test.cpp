// Audio sources in a live scene: what they ask the output to play (read
// back from the silent output's record, and heard through the mixing
// output), how a volume change reaches voices already sounding, what
// destroying a source ends, and a source with no output at all.

#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer_audio_output.h"
#include "engine/audio/silent_audio_output.h"
#include "tests/support/clip_fixture.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

using ::testing::Each;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using Kind = engine::SilentAudioOutput::Event::Kind;

// 2 s of music, 0.1 s of click, both at 22050 Hz.
engine::AudioClipPtr Music() {
  // The sample 8192 is a quarter of full scale, so either clip is heard as 0.25 at volume 1 in the
  // tests that render.
  return ConstantClip("music", 22050, 44100, 8192);
}
engine::AudioClipPtr Click() {
  return ConstantClip("click", 22050, 2205, 8192);
}

// Runs an audio source against the silent output, which keeps a list of events and of current
// voices for the tests to read. The output shares the runtime's clock, so event times and clip
// ends follow the frames a test steps.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The body runs after both members are built, so the output handed over here is already alive.
  AudioSourceTest() { t.runtime->Services().Provide<engine::AudioOutput>(output); }

  // A scene with one object named `name` holding a source.
  engine::AudioSource& SourceIn(const std::string& name, bool playOnStart = false) {
    engine::AudioSource* source = nullptr;
    t.OpenSceneBuiltBy([&](engine::Scene& scene) {
      source = &scene.CreateRoot(name).AddComponent<engine::AudioSource>();
      // The source is set up while the scene is being built, before it starts, so that playOnStart
      // is in place when the start looks at it. Looping is on by default here; a test that needs
      // the clip to end must turn it off.
      source->clip = Music();
      source->loop = true;
      source->playOnStart = playOnStart;
    });
    // The scene owns the source, so the reference is good only until its object is destroyed.
    return *source;
  }

  TestRuntime t;
  // Declared after the runtime, so it is destroyed first and the scene's
  // sources end after their output is gone, as they may in a program.
  engine::SilentAudioOutput output{&t.clock};
};

TEST_F(AudioSourceTest, PlayAndStopAreRecordedWithTheSourceNameVolumeAndLoop) {
  engine::AudioSource& music = SourceIn("Music");
  // Three frames pass first so that the recorded time is not zero: at 60 frames a second the play
  // falls at 3/60 s and the stop, one frame later, at 4/60 s.
  t.Frames(3);
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(output.IsPlaying("Music"));
  t.Frames(1);
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(output.IsPlaying("Music"));

  const auto& events = output.Events();
  // Asserted rather than expected, because the lines below index into the list.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, Kind::kPlay);
  EXPECT_EQ(events[0].clip, "music");
  EXPECT_EQ(events[0].source, "Music");
  EXPECT_FLOAT_EQ(events[0].volume, 1.0f);
  EXPECT_TRUE(events[0].loop);
  EXPECT_DOUBLE_EQ(events[0].time, 3.0 / 60.0);
  EXPECT_EQ(events[1].kind, Kind::kStop);
  EXPECT_EQ(events[1].clip, "music");
  EXPECT_DOUBLE_EQ(events[1].time, 4.0 / 60.0);
}

TEST_F(AudioSourceTest, PlayOnStartPlaysWhenTheSceneStarts) {
  // No frame is stepped here: the play is already recorded by the time the opened scene is handed
  // back.
  SourceIn("Music", /*playOnStart=*/true);
  ASSERT_EQ(output.Events().size(), 1u);
  EXPECT_EQ(output.Events()[0].kind, Kind::kPlay);
  EXPECT_EQ(output.CountPlays("music"), 1u);
}

TEST_F(AudioSourceTest, OneShotsAreRecordedAtTheSourceVolumeEvenWhenSilent) {
  engine::AudioSource& effects = SourceIn("Effects");
  effects.PlayOneShot(Click());
  effects.SetVolume(0.0f);
  effects.PlayOneShot(Click());

  // Both one-shots count, the silent one too, so a count of plays says nothing about whether they
  // could be heard. The volume change between them is an event of its own, which makes three.
  EXPECT_EQ(output.CountOneShots("click"), 2u);
  const auto& events = output.Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, Kind::kOneShot);
  EXPECT_FLOAT_EQ(events[0].volume, 1.0f);
  EXPECT_EQ(events[1].kind, Kind::kVolume);
  EXPECT_FLOAT_EQ(events[1].volume, 0.0f);
  EXPECT_EQ(events[2].kind, Kind::kOneShot);
  EXPECT_FLOAT_EQ(events[2].volume, 0.0f);
  // One-shots do not make the source "playing": that is its main clip.
  EXPECT_FALSE(effects.IsPlaying());
}

TEST_F(AudioSourceTest, AVolumeChangeReachesAOneShotAlreadySounding) {
  engine::AudioSource& effects = SourceIn("Effects");
  effects.PlayOneShot(Click());
  EXPECT_TRUE(output.IsAudible("click"));
  effects.SetVolume(0.0f);
  EXPECT_FALSE(output.IsAudible("click"));
  // The muted one-shot is still a voice, only at volume 0, so being audible and being present are
  // separate questions.
  ASSERT_EQ(output.Voices().size(), 1u);
  EXPECT_FLOAT_EQ(output.Voices()[0].volume, 0.0f);
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsOnTheFrameClock) {
  engine::AudioSource& effects = SourceIn("Effects");
  effects.SetClip(Click());
  // The fixture turned looping on, and a looping click would never reach its end.
  effects.loop = false;
  effects.Play();
  t.RunFor(0.05);
  EXPECT_TRUE(effects.IsPlaying());
  EXPECT_TRUE(output.IsPlaying("Effects"));
  // The click lasts 0.1 s. The first check falls at 0.05 s, within it, and this step brings the
  // total to 0.11 s, just past the end.
  t.RunFor(0.06);
  EXPECT_FALSE(effects.IsPlaying());
  EXPECT_FALSE(output.IsPlaying("Effects"));

  // A looping one plays on.
  effects.loop = true;
  effects.Play();
  // One second is ten times the length of the click.
  t.RunFor(1.0);
  EXPECT_TRUE(effects.IsPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsAndANewClipStopsTheOldOne) {
  engine::AudioSource& music = SourceIn("Music");
  music.Play();
  music.Play();
  EXPECT_EQ(output.CountPlays("music"), 2u);
  // Two plays are recorded but one voice remains, because the second play replaces the first.
  EXPECT_EQ(output.Voices().size(), 1u);

  // Changing the clip of a playing source ends the old one and does not start the new one.
  music.SetClip(Click());
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(output.Events().back().kind, Kind::kStop);
  EXPECT_THAT(output.Voices(), IsEmpty());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
  engine::AudioSource& music = SourceIn("Music");
  // The fixture gave the source a clip, so it is taken away to leave Play with nothing to play.
  // Neither call may reach the output or mark the source as playing.
  music.clip = nullptr;
  music.Play();
  music.PlayOneShot(nullptr);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_THAT(output.Events(), IsEmpty());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndNotANumberIsSilence) {
  engine::AudioSource& effects = SourceIn("Effects");
  effects.SetVolume(2.5f);
  EXPECT_FLOAT_EQ(effects.Volume(), 1.0f);
  effects.SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(effects.Volume(), 0.0f);
  // A value other than 0 is set before the NaN, so that the final 0 must come from the NaN and
  // cannot be left over from the clamped -1. NaN needs care because its comparisons are false, and
  // std::clamp would pass it through.
  effects.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(effects.Volume(), 0.25f);
  effects.SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(effects.Volume(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyingASourceStopsItsVoices) {
  engine::AudioSource& music = SourceIn("Music");
  music.Play();
  music.PlayOneShot(Click());
  t.runtime->Destroy(music.Owner());
  // The checks wait one frame so that the destruction has taken effect.
  t.Frames(1);
  ASSERT_FALSE(output.Events().empty());
  EXPECT_EQ(output.Events().back().kind, Kind::kStop);
  EXPECT_EQ(output.Events().back().source, "Music");
  // Both the looping music and the click over it must be gone, although only the last event is
  // examined.
  EXPECT_THAT(output.Voices(), IsEmpty());
}

TEST_F(AudioSourceTest, ASourceThatEndsInSilenceLeavesNoMark) {
  engine::AudioSource& music = SourceIn("Music");
  music.Play();
  music.Stop();
  // The count is taken after the explicit stop, so a second stop recorded by the destruction would
  // show as a difference.
  std::size_t before = output.Events().size();
  t.runtime->Destroy(music.Owner());
  t.Frames(1);
  EXPECT_EQ(output.Events().size(), before);
}

TEST_F(AudioSourceTest, ACopyHasTheConfigurationButNotTheVoices) {
  engine::AudioSource& original = SourceIn("Music");
  original.SetVolume(0.5f);
  original.Play();
  // The original is playing when it is copied, so the copy has a playing state it could wrongly
  // take over. It keeps the clip, loop and volume but starts silent, and the original plays on
  // undisturbed.
  engine::SceneObject& copy = t.runtime->Instantiate(original.Owner());
  auto* copied = copy.GetComponent<engine::AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_EQ(copied->clip, original.clip);
  EXPECT_TRUE(copied->loop);
  EXPECT_FLOAT_EQ(copied->Volume(), 0.5f);
  EXPECT_TRUE(original.IsPlaying());
}

TEST_F(AudioSourceTest, AnotherOutputTakesOverAndTheOldOneIsReleased) {
  engine::AudioSource& music = SourceIn("Music");
  music.Play();
  engine::SilentAudioOutput second(&t.clock);
  t.runtime->Services().Provide<engine::AudioOutput>(second);
  // This is the source's first call since the service changed. After it the old output has
  // recorded a stop and holds no voices, while the click is counted at the new one.
  music.PlayOneShot(Click());
  EXPECT_EQ(output.Events().back().kind, Kind::kStop);
  EXPECT_THAT(output.Voices(), IsEmpty());
  EXPECT_EQ(second.CountOneShots("click"), 1u);
  // The second output is a local and dies before the fixture's scene does. The fixture's output is
  // put back first, and the stop then gives the source a call to make with that output in place.
  t.runtime->Services().Provide<engine::AudioOutput>(output);
  music.Stop();
}

TEST(AudioSourceWithoutOutput, KeepsItsStateAndMakesNoSound) {
  TestRuntime t;
  engine::AudioSource* source = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    source = &scene.CreateRoot("Effects").AddComponent<engine::AudioSource>();
  });
  source->SetClip(Click());
  source->SetVolume(0.5f);
  source->Play();
  source->PlayOneShot(Music());
  // The source keeps its own playing state and volume, so both can be read with no output to ask.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  // The click is 0.1 s long, so 0.2 s of frames is enough for the source to notice the end by
  // itself.
  t.RunFor(0.2);
  EXPECT_FALSE(source->IsPlaying());
  // Stopping and destroying must also work when there is no output to tell.
  source->Stop();
  t.runtime->Destroy(source->Owner());
  t.Frames(1);
}

TEST(AudioSourceWithoutOutput, PlaysOnceAnOutputIsProvided) {
  TestRuntime t;
  engine::AudioSource* source = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    source = &scene.CreateRoot("Effects").AddComponent<engine::AudioSource>();
  });
  source->PlayOneShot(Click());
  engine::SilentAudioOutput output(&t.clock);
  t.runtime->Services().Provide<engine::AudioOutput>(output);
  source->PlayOneShot(Click());
  // Two one-shots were asked for, but the one made before there was an output is lost and not kept
  // for later.
  EXPECT_EQ(output.CountOneShots("click"), 1u);
  // The output was declared after the runtime and is destroyed before it, so it is withdrawn first
  // to keep the runtime from holding a dead service.
  t.runtime->Services().Withdraw<engine::AudioOutput>();
}

TEST(AudioSourceOutliving, AnOutputDestroyedFirstIsNotCalledWhenTheSceneCloses) {
  TestRuntime t;
  // Held by pointer so that the test can end the output's life while the scene still runs.
  auto output = std::make_unique<engine::SilentAudioOutput>();
  t.runtime->Services().Provide<engine::AudioOutput>(*output);
  engine::AudioSource* source = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    source = &scene.CreateRoot("Music").AddComponent<engine::AudioSource>();
  });
  source->SetClip(Music());
  source->Play();
  // The music is still playing and the output has not been withdrawn, so the source has a voice it
  // would normally end when the scene closes.
  output.reset();
  // The sanitizer build turns a call into the destroyed output into a
  // failure here.
  t.runtime->Shutdown();
}

// Through the mixing output, what a test hears is what a device would.
class AudibleSourceTest : public ::testing::Test {
 protected:
  AudibleSourceTest() { t.runtime->Services().Provide<engine::AudioOutput>(output); }

  // Queued calls take effect here, at the start of a block, and the voices advance by the frames
  // rendered. Stepping the runtime's frames does not stand in for rendering. One float per frame
  // suits the mono format below.
  std::vector<float> Render(std::size_t frames) {
    std::vector<float> out(frames);
    output.Render(out);
    return out;
  }

  TestRuntime t;
  engine::MixerAudioOutput output{engine::AudioFormat{22050, 1}};
};

TEST_F(AudibleSourceTest, SilencingTheSourceSilencesAOneShotMidway) {
  engine::AudioSource* effects = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    effects = &scene.CreateRoot("Effects").AddComponent<engine::AudioSource>();
  });
  effects->PlayOneShot(Click());
  EXPECT_THAT(Render(100), Each(FloatEq(0.25f)));
  effects->SetVolume(0.0f);
  EXPECT_THAT(Render(100), Each(FloatEq(0.0f)));
  effects->SetVolume(1.0f);
  // Only 300 of the click's 2205 frames are rendered in all, so the silent block in the middle
  // comes from the volume and not from the clip ending. The sound returning shows that the voice
  // was kept.
  EXPECT_THAT(Render(100), Each(FloatEq(0.25f)));
}

TEST_F(AudibleSourceTest, MusicAndEffectsMixAndDestroyingEndsThem) {
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;
  t.OpenSceneBuiltBy([&](engine::Scene& scene) {
    music = &scene.CreateRoot("Music").AddComponent<engine::AudioSource>();
    effects = &scene.CreateRoot("Effects").AddComponent<engine::AudioSource>();
  });
  music->SetClip(Music());
  music->loop = true;
  music->SetVolume(0.5f);
  music->Play();
  effects->PlayOneShot(Click());
  // The music gives 0.25 * 0.5 = 0.125 and the click adds 0.25 at its own source's full volume.
  EXPECT_THAT(Render(10), Each(FloatEq(0.125f + 0.25f)));

  t.runtime->Destroy(effects->Owner());
  t.Frames(1);
  // Only 20 frames of the click have been rendered by now, so it is missing because its source was
  // destroyed, while the music keeps its level.
  EXPECT_THAT(Render(10), Each(FloatEq(0.125f)));
  t.runtime->Destroy(music->Owner());
  t.Frames(1);
  // The music loops and would never end by itself, so silence here means that destroying its
  // source ended it.
  EXPECT_THAT(Render(10), Each(FloatEq(0.0f)));
}

}  // namespace
}  // namespace wardlux::testing
