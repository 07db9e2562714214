// Toasts and the haptic pulse: their timing on the frame clock, what is
// recorded, and what is drawn over the frame.

#include <gtest/gtest.h>

#include <thread>

#include "main/wardlux/haptic_pulse.h"
#include "main/wardlux/toast_overlay.h"
#include "tests/main/runner_fixture.h"

namespace wardlux {
namespace {

using testing::RunnerFixture;

class OverlayTest : public RunnerFixture {
 protected:
  // Frames until no toast shows, counting those in which one does.
  int FramesShowing(int limit = 1000) {
    int frames = 0;
    while (toasts.Current() && frames < limit) {
      t.runtime->RunFrame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(OverlayTest, AToastShowsForTwoSecondsOnTheFrameClock) {
  t.Frames(3);
  toasts.Show("Image has been saved to gallery");
  EXPECT_FALSE(toasts.Current());
  t.Frames(1);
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

TEST_F(OverlayTest, ToastsComeOneAfterTheOtherInOrder) {
  toasts.Show("first");
  toasts.Show("second");
  t.Frames(1);
  EXPECT_EQ(toasts.Current()->text, "first");
  auto records = toasts.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_FALSE(records[1].shownAt);
  t.Frames(119);
  EXPECT_EQ(toasts.Current()->text, "first");
  t.Frames(1);
  EXPECT_EQ(toasts.Current()->text, "second");
  records = toasts.Records();
  EXPECT_NEAR(*records[1].shownAt, *records[0].hiddenAt, 1e-9);
  EXPECT_EQ(FramesShowing(), 120);
}

TEST_F(OverlayTest, ToastsMayBeShownFromAnotherThread) {
  std::thread phoneUiThread([this] {
    for (int i = 0; i < 50; ++i)
      toasts.Show("toast " + std::to_string(i));
  });
  for (int i = 0; i < 30; ++i)
    t.Frames(1);
  phoneUiThread.join();
  auto records = toasts.Records();
  ASSERT_EQ(records.size(), 50u);
  EXPECT_EQ(records[49].text, "toast 49");
}

TEST_F(OverlayTest, AToastIsADarkPillWithWhiteTextAtTheBottom) {
  t.Frames(1);
  presenter->RenderNow();
  const Framebuffer before = presenter->CurrentFrame();
  toasts.Show("Failed to save the image");
  t.Frames(1);
  presenter->RenderNow();
  const Framebuffer& frame = presenter->CurrentFrame();
  // The pill is centred, its bottom 8% of the height above the bottom edge,
  // and only it changes the frame.
  const int bottom = static_cast<int>(kHeight * 0.08f);
  int dark = 0;
  int white = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Color32 c = frame.GetPixel(x, y);
      const bool inPill = y >= bottom && y < bottom + 40 && x >= 10 && x < kWidth - 10;
      if (!inPill) {
        ASSERT_EQ(c, before.GetPixel(x, y)) << x << ", " << y;
        continue;
      }
      if (c.r < 90 && c.g < 90 && c.b < 90)
        ++dark;
      if (c.r > 200 && c.g > 200 && c.b > 200)
        ++white;
    }
  }
  EXPECT_GT(dark, 2000);
  EXPECT_GT(white, 30);
  EXPECT_LT(frame.GetPixel(kWidth / 2, bottom + 2).r, 90);

  // Once its time is up the frame is as before.
  t.Frames(120);
  presenter->RenderNow();
  EXPECT_EQ(presenter->CurrentFrame().GetPixel(kWidth / 2, bottom + 2),
            before.GetPixel(kWidth / 2, bottom + 2));
}

TEST_F(OverlayTest, FramesForTheWindowAreDrawnAtItsScaleAndScreenshotsAtFullSize) {
  presenter->SetSchedule(RenderSchedule::kEveryFrame);
  presenter->SetDrawScale(0.5f);
  toasts.Show("Copied");
  t.Frames(2);
  const Framebuffer& presented = presenter->PresentedFrame();
  EXPECT_EQ(presented.Width(), kWidth / 2);
  EXPECT_EQ(presented.Height(), kHeight / 2);
  // The toast is drawn into the smaller frame too, at its place.
  const int bottom = static_cast<int>(kHeight * 0.08f) / 2;
  EXPECT_LT(presented.GetPixel(kWidth / 4, bottom + 2).r, 90);
  const Framebuffer& full = presenter->CurrentFrame();
  EXPECT_EQ(full.Width(), kWidth);
  EXPECT_EQ(full.Height(), kHeight);
  EXPECT_LT(full.GetPixel(kWidth / 2, static_cast<int>(kHeight * 0.08f) + 2).r, 90);
  // A scale outside (0, 1] means full size.
  presenter->SetDrawScale(3);
  EXPECT_FLOAT_EQ(presenter->DrawScale(), 1);
  t.Frames(1);
  EXPECT_EQ(presenter->PresentedFrame().Width(), kWidth);
}

TEST_F(OverlayTest, AHapticImpactDrawsAFadingFrameAroundTheScreen) {
  pulse.Trigger(HapticKind::kHeavyImpact, t.clock.Now());
  presenter->RenderNow();
  const Framebuffer& frame = presenter->CurrentFrame();
  const Color32 edge = frame.GetPixel(0, kHeight / 2);
  EXPECT_GT(edge.g, 200);
  EXPECT_GT(frame.GetPixel(kWidth / 2, kHeight - 1).g, 200);
  EXPECT_GT(frame.GetPixel(kWidth - 1, kHeight / 2).g, 200);
  EXPECT_GT(frame.GetPixel(kWidth / 2, 0).g, 200);
  // The middle of the background is untouched.
  EXPECT_EQ(frame.GetPixel(8, kHeight / 2), (Color32{255, 0, 0, 255}));

  // Half way through it is fainter, and after 150 ms it is gone.
  t.RunFor(0.075);
  presenter->RenderNow();
  const Color32 faded = presenter->CurrentFrame().GetPixel(0, kHeight / 2);
  EXPECT_LT(faded.g, edge.g);
  EXPECT_GT(faded.g, 40);
  t.RunFor(0.08);
  presenter->RenderNow();
  EXPECT_EQ(presenter->CurrentFrame().GetPixel(0, kHeight / 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pulse.Strength(t.clock.Now()), 0);
}

TEST_F(OverlayTest, AHeavyImpactShowsStrongerThanAMediumOne) {
  HapticPulse heavy;
  HapticPulse medium;
  heavy.Trigger(HapticKind::kHeavyImpact, 1.0);
  medium.Trigger(HapticKind::kMediumImpact, 1.0);
  EXPECT_GT(heavy.Strength(1.0), medium.Strength(1.0));
  EXPECT_GT(medium.Strength(1.0), 0);
  // The heavy frame is also thicker: compare a pixel just inside the
  // medium one's thickness.
  Framebuffer heavyFrame(1000, 1000, {0, 0, 0, 255});
  Framebuffer mediumFrame(1000, 1000, {0, 0, 0, 255});
  Painter heavyPainter(heavyFrame);
  Painter mediumPainter(mediumFrame);
  heavy.Draw(heavyPainter, {1000, 1000}, 1.0);
  medium.Draw(mediumPainter, {1000, 1000}, 1.0);
  EXPECT_GT(heavyFrame.GetPixel(12, 500).g, 100);
  EXPECT_EQ(mediumFrame.GetPixel(12, 500).g, 0);
  EXPECT_GT(mediumFrame.GetPixel(4, 500).g, 100);
  ASSERT_EQ(heavy.Records().size(), 1u);
  EXPECT_EQ(heavy.Records()[0].kind, HapticKind::kHeavyImpact);
}

}  // namespace
}  // namespace wardlux
