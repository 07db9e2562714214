// The toasts stand-in: each toast's time on the frame clock, one after the
// other in order, toasts shown from another thread, and the records the
// automation dump lists.

#include "platform/toasts/toast_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/manual_frame_clock.h"
#include "engine/render/font_set.h"
#include "engine/render/painter.h"
#include "platform/toasts/toast_dump.h"
#include "tests/support/test_fonts.h"
#include "tests/support/test_runtime.h"

namespace wardlux::testing {
namespace {

class ToastOverlayTest : public ::testing::Test {
 protected:
  // A frame as the program runs one: the clock moves on, then the toasts.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.BeginFrame();
      toasts.Update(clock.Now());
    }
  }
  // Frames until no toast shows, counting those in which one does.
  int FramesShowing(int limit = 1000) {
    int frames = 0;
    while (toasts.Current() && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }

  engine::ManualFrameClock clock;
  platform::ToastOverlay toasts;
};

TEST_F(ToastOverlayTest, AToastShowsForTwoSecondsOnTheFrameClock) {
  Frames(3);
  toasts.Show("Image has been saved to gallery");
  EXPECT_FALSE(toasts.Current());
  Frames(1);
  auto shown = toasts.Current();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->text, "Image has been saved to gallery");
  EXPECT_NEAR(*shown->shownAt, 4.0 / 60.0, 1e-9);
  EXPECT_NEAR(*shown->hiddenAt, 4.0 / 60.0 + 2.0, 1e-9);
  // It is gone on the 120th frame after the one it appeared in: 120 frames
  // of 1/60 s on screen.
  EXPECT_EQ(FramesShowing(), 120);
  ASSERT_EQ(toasts.Records().size(), 1u);
}

TEST_F(ToastOverlayTest, ToastsComeOneAfterTheOtherInOrder) {
  toasts.Show("first");
  toasts.Show("second");
  Frames(1);
  EXPECT_EQ(toasts.Current()->text, "first");
  auto records = toasts.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[1].shownAt);
  Frames(119);
  EXPECT_EQ(toasts.Current()->text, "first");
  Frames(1);
  EXPECT_EQ(toasts.Current()->text, "second");
  records = toasts.Records();
  EXPECT_NEAR(*records[1].shownAt, *records[0].hiddenAt, 1e-9);
  EXPECT_EQ(FramesShowing(), 120);
}

TEST_F(ToastOverlayTest, ToastsMayBeShownFromAnotherThread) {
  std::thread phoneUiThread([this] {
    for (int i = 0; i < 50; ++i)
      toasts.Show("toast " + std::to_string(i));
  });
  for (int i = 0; i < 30; ++i)
    Frames(1);
  phoneUiThread.join();
  auto records = toasts.Records();
  ASSERT_EQ(records.size(), 50u);
  EXPECT_EQ(records[49].text, "toast 49");
}

TEST_F(ToastOverlayTest, AToastFromAnotherThreadWakesTheRestingFrontEndForAFrame) {
  // As the program wires it: the wake-up posts to the main thread, and a
  // post wakes the front end (here it counts), which then runs a frame.
  TestRuntime t;
  std::atomic<int> wakes{0};
  t.runtime->SetPostWake([&wakes] { ++wakes; });
  toasts.SetWake([poster = t.runtime->Poster()] { poster.Post([] {}); });
  std::thread phoneUiThread([this] { toasts.Show("Image has been saved to gallery"); });
  phoneUiThread.join();
  EXPECT_EQ(wakes.load(), 1);
  // That frame moves the toasts along, and the toast shows.
  Frames(1);
  ASSERT_TRUE(toasts.Current());
  EXPECT_EQ(toasts.Current()->text, "Image has been saved to gallery");
  toasts.Show("second");
  EXPECT_EQ(wakes.load(), 2);
}

TEST_F(ToastOverlayTest, TheSavedToastDrawsTheCameraInColourWithTheAppsFonts) {
  if (!std::filesystem::exists(kNotoColorEmoji))
    GTEST_SKIP() << kNotoColorEmoji << " is not installed (scripts/setup installs it)";
  auto fonts = engine::FontSet::Load();
  ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
  // Coloured pixels on a grey screen: only a colour glyph can make them,
  // the pill and the text being grey and white.
  auto colourful = [&](const std::string& text) {
    platform::ToastOverlay overlay;
    overlay.Show(text);
    overlay.Update(0);
    engine::Framebuffer frame(540, 400, {128, 128, 128, 255});
    engine::Painter painter(frame);
    overlay.Draw(painter, **fonts, {540, 400}, 0, 0.5);
    return std::ranges::count_if(frame.Pixels(), [](engine::Color32 p) {
      return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60;
    });
  };
  EXPECT_EQ(colourful("Image has been saved to gallery"), 0);
  EXPECT_GT(colourful("Image has been saved to gallery \U0001F4F8"), 40);
}

TEST_F(ToastOverlayTest, TheDumpListsEveryToastWithItsTimesAndTheWaitingOnesWithout) {
  toasts.Show("Saved");
  toasts.Show("Failed");
  Frames(1);
  const std::vector<engine::DumpToast> listed = platform::ToastDump(toasts);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].text, "Saved");
  EXPECT_NEAR(*listed[0].shownAt, 1.0 / 60.0, 1e-9);
  EXPECT_NEAR(*listed[0].hiddenAt, 1.0 / 60.0 + 2.0, 1e-9);
  EXPECT_EQ(listed[1].text, "Failed");
  EXPECT_FALSE(listed[1].shownAt);
  EXPECT_FALSE(listed[1].hiddenAt);
}

}  // namespace
}  // namespace wardlux::testing
