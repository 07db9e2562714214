#pragma once
// The arithmetic of showing a phone's screen in a desktop window: the
// window's size on a desktop, its smallest size and its size when resized, where the screen's
// picture goes in a window of any size (as large as fits, aspect kept, centred), and which screen
// pixel a point of the window stands for.

#include "engine/core/math/vector2.h"

namespace wardlux::platform {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Viewport&) const = default;
};

// The window's size for a screen of `screen` pixels on a desktop whose
// usable area is `desktop`: the screen's aspect, at most kDesktopShare of
// the desktop either way, and never larger than the screen itself.
inline constexpr float kDesktopShare = 0.9f;
PixelSize WindowSizeFor(PixelSize screen, PixelSize desktop);

// The smallest window: kMinimumWindowHeight high with the screen's aspect
// (or that wide, for a screen wider than high), where the picture still
// shows its text and buttons.
inline constexpr int kMinimumWindowHeight = 360;
PixelSize MinimumWindowSize(PixelSize screen);

// The size a window resized from `previous` to `resized` is given to keep
// the screen's aspect: the side that changed more, as a share of its old
// length, leads and the other follows; never smaller than `minimum`.
PixelSize KeepAspect(PixelSize screen, PixelSize previous, PixelSize resized, PixelSize minimum);

// Where the screen's picture goes in an area of `area` pixels, top-left
// origin as the window has it.
Viewport FitScreen(PixelSize screen, PixelSize area);

// The engine's screen point (from the lower-left corner) under a window
// point (from the top-left corner) of a window of `window` size; points
// outside the picture map beyond the screen's edges.
engine::Vector2 WindowToScreenPoint(engine::Vector2 windowPoint, PixelSize screen,
                                    PixelSize window);

}  // namespace wardlux::platform
