// The SDL backend on SDL's "dummy" driver: the device opens without audio
// hardware, its callback pulls the mix on SDL's thread while the main
// thread keeps calling in, and closing it is clean. Where even the dummy
// driver cannot open, the test is skipped with SDL's reason.

#include "platform/desktop/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/clip_fixture.h"

namespace wardlux::testing {
namespace {

// Opening fails with a reason for the log, and nothing of the sound
// library's own reaches standard error.
TEST(SdlAudioOutput, AMachineWithoutASoundCardRunsSilentQuietly) {
  platform::SdlAudioOutput::Options options;
  options.driver = "alsa";
  ::testing::internal::CaptureStderr();
  engine::Result<std::unique_ptr<platform::SdlAudioOutput>> opened =
      platform::SdlAudioOutput::Open(options);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  if (opened)
    GTEST_SKIP() << "this machine has a sound card";
  if (opened.ErrorMessage().starts_with("cannot start SDL audio"))
    GTEST_SKIP() << opened.ErrorMessage();
  EXPECT_EQ(opened.ErrorMessage(), "no audio output device (alsa)");
  EXPECT_EQ(printed, "");
}

TEST(SdlAudioOutput, TheDummyDevicePullsTheMixWhileTheMainThreadCallsIn) {
  platform::SdlAudioOutput::Options options;
  options.driver = "dummy";
  options.bufferFrames = 256;
  engine::Result<std::unique_ptr<platform::SdlAudioOutput>> opened =
      platform::SdlAudioOutput::Open(options);
  if (!opened)
    GTEST_SKIP() << opened.ErrorMessage();
  platform::SdlAudioOutput& output = **opened;
  EXPECT_EQ(output.DriverName(), "dummy");
  EXPECT_GE(output.Format().sampleRate, 8000);
  EXPECT_GE(output.Format().channels, 1);

  int music = 0;
  int effects = 0;
  engine::AudioSourceKey musicKey{&music, "Music"};
  engine::AudioSourceKey effectsKey{&effects, "Effects"};
  output.Play(musicKey, ConstantClip("music", 22050, 22050, 4000), 1.0f,
              engine::AudioLoop::kRepeat);

  // This waits for SDL's thread, not for a timed rule: the dummy driver
  // pulls a buffer about every 6 ms. The main thread keeps calling in the
  // meantime, as the app does between frames.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::uint64_t start = output.FramesRendered();
  int calls = 0;
  while (output.FramesRendered() < start + 4096 && std::chrono::steady_clock::now() < deadline) {
    output.PlayOneShot(effectsKey, ConstantClip("tick", 22050, 200, 2000), 1.0f);
    output.SetVolume(effectsKey, (calls++ % 2) ? 1.0f : 0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GE(output.FramesRendered(), start + 4096);
  output.Release(effectsKey);
  output.Release(musicKey);
}

}  // namespace
}  // namespace wardlux::testing
