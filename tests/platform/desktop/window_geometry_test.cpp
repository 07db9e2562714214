// The window's size on the desktop and the mapping of window points to the
// phone's screen pixels.

#include "platform/desktop/window_geometry.h"

#include <gtest/gtest.h>

namespace wardlux::testing {
namespace {

TEST(WindowGeometry, TheWindowKeepsTheScreensShapeAndFitsTheDesktop) {
  struct Case {
    platform::PixelSize screen;
    platform::PixelSize desktop;
    platform::PixelSize window;
  };
  const Case cases[] = {
      // A 1080 x 2400 phone on a 1080p desktop: 90% of the height.
      {{1080, 2400}, {1920, 1050}, {425, 945}},
      // A wide desktop does not make it wider than its shape.
      {{1080, 2400}, {3840, 2000}, {810, 1800}},
      // Never larger than the phone itself.
      {{360, 640}, {3840, 2100}, {360, 640}},
      // A narrow desktop limits the width.
      {{1080, 2400}, {300, 4000}, {270, 600}},
      // Without a desktop size the phone's own size is used.
      {{1080, 2400}, {0, 0}, {1080, 2400}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::WindowSizeFor(c.screen, c.desktop), c.window);
  }
}

TEST(WindowGeometry, AResizedWindowKeepsThePhonesShapeAndItsSmallestSize) {
  const platform::PixelSize screen{1080, 2400};
  const platform::PixelSize minimum = platform::MinimumWindowSize(screen);
  EXPECT_EQ(minimum, (platform::PixelSize{162, 360}));
  EXPECT_EQ(platform::MinimumWindowSize({2400, 1080}), (platform::PixelSize{360, 162}));
  struct Case {
    const char* name;
    platform::PixelSize previous;
    platform::PixelSize resized;
    platform::PixelSize kept;
  };
  const Case cases[] = {
      {"wider: the height follows", {432, 960}, {540, 970}, {540, 1200}},
      {"taller: the width follows", {432, 960}, {440, 1200}, {540, 1200}},
      {"both smaller", {432, 960}, {300, 900}, {300, 667}},
      {"already in shape", {432, 960}, {540, 1200}, {540, 1200}},
      {"below the minimum", {432, 960}, {100, 200}, {162, 360}},
      {"a sliver", {432, 960}, {432, 20}, {162, 360}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::KeepAspect(screen, c.previous, c.resized, minimum), c.kept) << c.name;
  }
}

TEST(WindowGeometry, ThePictureIsCentredWithItsAspectKept) {
  EXPECT_EQ(platform::FitScreen({1080, 2400}, {540, 1200}), (platform::Viewport{0, 0, 540, 1200}));
  // A window too wide: bars left and right.
  EXPECT_EQ(platform::FitScreen({1080, 2400}, {740, 1200}),
            (platform::Viewport{100, 0, 540, 1200}));
  // Too tall: bars above and below.
  EXPECT_EQ(platform::FitScreen({1080, 2400}, {540, 1400}),
            (platform::Viewport{0, 100, 540, 1200}));
}

TEST(WindowGeometry, WindowPointsMapToScreenPixelsFromTheBottom) {
  const platform::PixelSize screen{1080, 2400};
  // Half size: every window pixel is two screen pixels.
  EXPECT_EQ(platform::WindowToScreenPoint({0, 0}, screen, {540, 1200}), (engine::Vector2{0, 2400}));
  EXPECT_EQ(platform::WindowToScreenPoint({270, 600}, screen, {540, 1200}),
            (engine::Vector2{540, 1200}));
  EXPECT_EQ(platform::WindowToScreenPoint({540, 1200}, screen, {540, 1200}),
            (engine::Vector2{1080, 0}));
  // The bars are outside the screen.
  EXPECT_EQ(platform::WindowToScreenPoint({100, 0}, screen, {740, 1200}),
            (engine::Vector2{0, 2400}));
  EXPECT_LT(platform::WindowToScreenPoint({50, 600}, screen, {740, 1200}).x, 0);
}

}  // namespace
}  // namespace wardlux::testing
