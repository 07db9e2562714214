// The music and effects switches: what the stored values mean at start,
// what each switch operation writes and shows, and the effects that always
// vibrate.

#include <gtest/gtest.h>

#include "tests/support/audio_scene.h"

namespace wardlux::testing {
namespace {

// Nothing is stored before the scene opens, so the values of 1 read back here were written during
// start.
TEST(AudioManager, FirstLaunchSwitchesBothOnAndPlaysMusic) {
  AudioScene s;
  s.Open();
  EXPECT_EQ(app::AudioManager::instance.Get(), s.manager);
  EXPECT_EQ(s.t.preferences.GetInt("MusicEnabled"), 1);
  EXPECT_EQ(s.t.preferences.GetInt("SFXEnabled"), 1);
  EXPECT_TRUE(s.MusicPlaying());
  EXPECT_EQ(s.manager->musicSource->clip->Name(), "music");
  EXPECT_FLOAT_EQ(s.EffectsVolume(), 1.0f);
  EXPECT_TRUE(s.Shown(s.manager->musicOnButton));
  EXPECT_FALSE(s.Shown(s.manager->musicOffButton));
  EXPECT_TRUE(s.Shown(s.manager->sfxOnButton));
  EXPECT_FALSE(s.Shown(s.manager->sfxOffButton));
}

TEST(AudioManager, StoredValuesOtherThanOneReadAsOff) {
  // 0 is off; so is any other value, such as 2.
  for (int stored : {0, 2, -1}) {
    // Each value gets a scene of its own, because the preferences must be set before Open for the
    // start to read them.
    AudioScene s;
    s.t.preferences.SetInt("MusicEnabled", stored);
    s.t.preferences.SetInt("SFXEnabled", stored);
    s.Open();
    // The streamed value names the failing pass, since the three passes share these lines.
    EXPECT_FALSE(s.MusicPlaying()) << stored;
    EXPECT_FLOAT_EQ(s.EffectsVolume(), 0.0f) << stored;
    EXPECT_FALSE(s.Shown(s.manager->musicOnButton)) << stored;
    EXPECT_TRUE(s.Shown(s.manager->musicOffButton)) << stored;
    EXPECT_FALSE(s.Shown(s.manager->sfxOnButton)) << stored;
    EXPECT_TRUE(s.Shown(s.manager->sfxOffButton)) << stored;
    EXPECT_EQ(s.t.preferences.GetInt("MusicEnabled"), stored);  // not rewritten at start
  }
}

// Both switches start from a stored 2, which reads as off, so enabling them has to change the
// sound, the button and the stored number: 2 becomes 1, and disabling then makes it 0.
TEST(AudioManager, SwitchOperationsActWriteAndShowAtOnce) {
  AudioScene s;
  s.t.preferences.SetInt("MusicEnabled", 2);
  s.t.preferences.SetInt("SFXEnabled", 2);
  s.Open();
  s.manager->EnableMusic();
  EXPECT_TRUE(s.MusicPlaying());
  EXPECT_EQ(s.t.preferences.GetInt("MusicEnabled"), 1);
  EXPECT_TRUE(s.Shown(s.manager->musicOnButton));
  // A clean store after the switch means the new value is not left waiting for a later save.
  EXPECT_FALSE(s.t.preferences.Dirty());  // saved at once
  s.manager->EnableSFX();
  EXPECT_FLOAT_EQ(s.EffectsVolume(), 1.0f);
  EXPECT_EQ(s.t.preferences.GetInt("SFXEnabled"), 1);
  EXPECT_TRUE(s.Shown(s.manager->sfxOnButton));
  s.manager->DisableMusic();
  EXPECT_FALSE(s.MusicPlaying());
  EXPECT_EQ(s.t.preferences.GetInt("MusicEnabled"), 0);
  EXPECT_TRUE(s.Shown(s.manager->musicOffButton));
  EXPECT_FALSE(s.Shown(s.manager->musicOnButton));
  s.manager->DisableSFX();
  EXPECT_FLOAT_EQ(s.EffectsVolume(), 0.0f);
  EXPECT_EQ(s.t.preferences.GetInt("SFXEnabled"), 0);
  EXPECT_TRUE(s.Shown(s.manager->sfxOffButton));
}

// The three calls use three different clips but the same kind of vibration, so each clip counts 1
// while the heavy impacts add up to 3.
TEST(AudioManager, EachEffectPlaysItsClipOnceAndVibrates) {
  AudioScene s;
  s.Open();
  s.manager->PlayClick();
  s.manager->PlayMult();
  s.manager->PlayShutter();
  EXPECT_EQ(s.output.CountOneShots("click"), 1u);
  EXPECT_EQ(s.output.CountOneShots("mult"), 1u);
  EXPECT_EQ(s.output.CountOneShots("shutter"), 1u);
  EXPECT_EQ(s.haptics.Count(platform::HapticKind::kHeavyImpact), 3);
  EXPECT_TRUE(s.MusicPlaying());  // effects play over the music
}

// The effects switch works through the volume: the clip is still sent to the output, at volume 0,
// and the vibration does not depend on the switch.
TEST(AudioManager, EffectsOffPlaySilentlyAndStillVibrate) {
  AudioScene s;
  s.t.preferences.SetInt("SFXEnabled", 0);
  s.Open();
  s.manager->PlayClick();
  // This must hold before the loop runs. With no one-shot among the events, the loop would check
  // nothing and the test would pass.
  ASSERT_EQ(s.output.CountOneShots("click"), 1u);
  for (const auto& event : s.output.Events()) {
    // The output records other kinds of event as well, and only one-shots carry the effect's
    // volume.
    if (event.kind == engine::SilentAudioOutput::Event::Kind::kOneShot) {
      EXPECT_FLOAT_EQ(event.volume, 0.0f);
    }
  }
  EXPECT_EQ(s.haptics.Count(platform::HapticKind::kHeavyImpact), 1);
}

// The same effect gives a medium impact on an iPhone, and no haptic call at all on a platform that
// is neither phone. The scenes opened without a platform, in the tests above, get a heavy impact.
TEST(AudioManager, VibrationFollowsThePlatform) {
  AudioScene iphone(engine::RuntimePlatform::kIPhone);
  iphone.Open();
  iphone.manager->PlayMult();
  EXPECT_EQ(iphone.haptics.Count(platform::HapticKind::kMediumImpact), 1);
  EXPECT_EQ(iphone.haptics.Count(platform::HapticKind::kHeavyImpact), 0);

  AudioScene other(engine::RuntimePlatform::kOther);
  other.Open();
  other.manager->PlayMult();
  EXPECT_TRUE(other.haptics.Calls().empty());
  EXPECT_EQ(other.t.capture->CountAt(engine::LogLevel::kWarning), 0u);  // silently
}

}  // namespace
}  // namespace wardlux::testing
