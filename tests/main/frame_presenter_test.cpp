// The frame presenter: the scenes' picture with the toasts and the haptic
// pulse drawn over it, for the window at its scale and for screenshots at
// full size.

#include "main/wardlux/frame_presenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/image.h"
#include "platform/haptics/haptic_pulse.h"
#include "platform/toasts/toast_overlay.h"
#include "tests/support/test_renderer.h"
#include "tests/support/ui_runtime.h"

namespace wardlux::testing {
namespace {

// A 240 x 480 screen filled with a red background, and the presenter with
// its toasts and pulse, drawing on demand.
class FramePresenterTest : public ::testing::Test, public UiRuntime, public TestRenderer {
 protected:
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 480;

  FramePresenterTest() : UiRuntime(kWidth, kHeight) {
    presenter = std::make_unique<program::FramePresenter>(
        *t.runtime, *renderer, *fonts, toasts, pulse, program::RenderSchedule::kOnDemand);
    t.OpenSceneBuiltBy([](engine::Scene&) {});
    engine::SceneObject& root = MakeCanvas().Owner();
    engine::LayoutRect& background = MakeRect(root, "Background", {0, 0}, {});
    background.SetAnchors({0, 0}, {1, 1});
    background.Owner().AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
  }

  ~FramePresenterTest() override {
    presenter.reset();
    ui.reset();
  }

  platform::ToastOverlay toasts;
  platform::HapticPulse pulse;
  std::unique_ptr<program::FramePresenter> presenter;
};

TEST_F(FramePresenterTest, AToastIsADarkPillWithWhiteTextAtTheBottom) {
  t.Frames(1);
  presenter->RenderNow();
  const engine::Framebuffer before = presenter->CurrentFrame();
  toasts.Show("Failed to save the image");
  t.Frames(1);
  presenter->RenderNow();
  const engine::Framebuffer& frame = presenter->CurrentFrame();
  // The pill is centred, its bottom 8% of the height above the bottom edge,
  // and only it changes the frame.
  const int bottom = static_cast<int>(kHeight * 0.08f);
  int dark = 0;
  int white = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const engine::Color32 c = frame.GetPixel(x, y);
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

TEST_F(FramePresenterTest, FramesForTheWindowAreDrawnAtItsScaleAndScreenshotsAtFullSize) {
  presenter->SetSchedule(program::RenderSchedule::kEveryFrame);
  presenter->SetDrawScale(0.5f);
  toasts.Show("Copied");
  t.Frames(2);
  const engine::Framebuffer& presented = presenter->PresentedFrame();
  EXPECT_EQ(presented.Width(), kWidth / 2);
  EXPECT_EQ(presented.Height(), kHeight / 2);
  // The toast is drawn into the smaller frame too, at its place.
  const int bottom = static_cast<int>(kHeight * 0.08f) / 2;
  EXPECT_LT(presented.GetPixel(kWidth / 4, bottom + 2).r, 90);
  const engine::Framebuffer& full = presenter->CurrentFrame();
  EXPECT_EQ(full.Width(), kWidth);
  EXPECT_EQ(full.Height(), kHeight);
  EXPECT_LT(full.GetPixel(kWidth / 2, static_cast<int>(kHeight * 0.08f) + 2).r, 90);
  // A scale outside (0, 1] means full size.
  presenter->SetDrawScale(3);
  EXPECT_FLOAT_EQ(presenter->DrawScale(), 1);
  t.Frames(1);
  EXPECT_EQ(presenter->PresentedFrame().Width(), kWidth);
}

TEST_F(FramePresenterTest, TheWindowGetsAFrameDrawnOnlyWhenItMayShowSomethingNew) {
  presenter->SetSchedule(program::RenderSchedule::kEveryFrame);
  engine::Image& background =
      *t.runtime->FindObject("Canvas/Background")->GetComponent<engine::Image>();
  t.Frames(1);
  EXPECT_TRUE(presenter->Drew());
  // Nothing ran and nothing moved: the last picture stands.
  t.Frames(3);
  EXPECT_FALSE(presenter->Drew());
  EXPECT_FALSE(presenter->Animating());

  // A change the runtime is told of is drawn.
  background.SetColor({0, 0, 1, 1});
  t.runtime->NoteChange();
  t.Frames(1);
  EXPECT_TRUE(presenter->Drew());
  EXPECT_EQ(presenter->PresentedFrame().GetPixel(8, kHeight / 2),
            (engine::Color32{0, 0, 255, 255}));
  t.Frames(1);
  EXPECT_FALSE(presenter->Drew());

  // A toast is drawn every frame it shows, and once more when it has gone.
  toasts.Show("Copied");
  int drawn = 0;
  int frames = 0;
  while (frames < 600 && (frames == 0 || presenter->Animating())) {
    t.Frames(1);
    ++frames;
    drawn += presenter->Drew() ? 1 : 0;
  }
  EXPECT_EQ(drawn, frames);
  EXPECT_NEAR(frames, platform::ToastOverlay::kToastSeconds * 60, 2);
  t.Frames(1);
  EXPECT_FALSE(presenter->Drew());

  // So is a haptic pulse; a new draw scale redraws at once.
  pulse.Trigger(platform::HapticKind::kMediumImpact, t.clock.Now());
  t.Frames(1);
  EXPECT_TRUE(presenter->Drew());
  EXPECT_TRUE(presenter->Animating());
  t.RunFor(0.2);
  t.Frames(1);
  EXPECT_FALSE(presenter->Drew());
  presenter->SetDrawScale(0.5f);
  t.Frames(1);
  EXPECT_TRUE(presenter->Drew());
  EXPECT_EQ(presenter->PresentedFrame().Width(), kWidth / 2);
}

// A run that draws only for screenshots holds no frame of the screen's size
// until one is asked for.
TEST_F(FramePresenterTest, NoFrameIsMadeUntilOneIsDrawn) {
  t.Frames(3);
  EXPECT_EQ(presenter->PresentedFrame().Width(), 0);
  const engine::Framebuffer& shot = presenter->CurrentFrame();
  EXPECT_EQ(shot.Width(), kWidth);
  EXPECT_EQ(shot.Height(), kHeight);
  EXPECT_EQ(shot.GetPixel(8, kHeight / 2), (engine::Color32{255, 0, 0, 255}));

  // The window's first drawn frame makes its own, at the size it is shown.
  presenter->SetSchedule(program::RenderSchedule::kEveryFrame);
  presenter->SetDrawScale(0.5f);
  t.Frames(1);
  EXPECT_EQ(presenter->PresentedFrame().Width(), kWidth / 2);
  EXPECT_EQ(presenter->PresentedFrame().GetPixel(4, kHeight / 4),
            (engine::Color32{255, 0, 0, 255}));
}

TEST_F(FramePresenterTest, AHapticImpactDrawsAFadingFrameAroundTheScreen) {
  pulse.Trigger(platform::HapticKind::kHeavyImpact, t.clock.Now());
  presenter->RenderNow();
  const engine::Framebuffer& frame = presenter->CurrentFrame();
  const engine::Color32 edge = frame.GetPixel(0, kHeight / 2);
  EXPECT_GT(edge.g, 200);
  EXPECT_GT(frame.GetPixel(kWidth / 2, kHeight - 1).g, 200);
  EXPECT_GT(frame.GetPixel(kWidth - 1, kHeight / 2).g, 200);
  EXPECT_GT(frame.GetPixel(kWidth / 2, 0).g, 200);
  // The middle of the background is untouched.
  EXPECT_EQ(frame.GetPixel(8, kHeight / 2), (engine::Color32{255, 0, 0, 255}));

  // Half way through it is fainter, and after 150 ms it is gone.
  t.RunFor(0.075);
  presenter->RenderNow();
  const engine::Color32 faded = presenter->CurrentFrame().GetPixel(0, kHeight / 2);
  EXPECT_LT(faded.g, edge.g);
  EXPECT_GT(faded.g, 40);
  t.RunFor(0.08);
  presenter->RenderNow();
  EXPECT_EQ(presenter->CurrentFrame().GetPixel(0, kHeight / 2), (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(pulse.Strength(t.clock.Now()), 0);
}

}  // namespace
}  // namespace wardlux::testing
