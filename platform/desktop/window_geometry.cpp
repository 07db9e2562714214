// Fitting the phone's screen into a window.

#include "platform/desktop/window_geometry.h"

#include <algorithm>
#include <cmath>

namespace wardlux::platform {

// Computes window sizes and picture placement from plain integer sizes, keeping no state.
// WindowSizeFor, MinimumWindowSize and KeepAspect choose a window's size, while FitScreen places
// the picture inside one and WindowToScreenPoint inverts that placement for a point. Sizes that
// are zero or negative take early returns or skip a scale, which keeps them out of the divisions.
PixelSize WindowSizeFor(PixelSize screen, PixelSize desktop) {
  if (screen.width <= 0 || screen.height <= 0)
    return {1, 1};
  float scale = 1;
  if (desktop.width > 0 && desktop.height > 0) {
    scale = std::min({1.0f, kDesktopShare * static_cast<float>(desktop.width) / screen.width,
                      kDesktopShare * static_cast<float>(desktop.height) / screen.height});
  }
  return {std::max(1, static_cast<int>(std::lround(screen.width * scale))),
          std::max(1, static_cast<int>(std::lround(screen.height * scale)))};
}

PixelSize MinimumWindowSize(PixelSize screen) {
  if (screen.width <= 0 || screen.height <= 0)
    return {1, 1};
  // The longer side becomes kMinimumWindowHeight: 1080x1920 scales by 0.1875 to 203x360.
  const float scale = static_cast<float>(kMinimumWindowHeight) /
                      static_cast<float>(std::max(screen.width, screen.height));
  return {std::max(1, static_cast<int>(std::lround(screen.width * scale))),
          std::max(1, static_cast<int>(std::lround(screen.height * scale)))};
}

PixelSize KeepAspect(PixelSize screen, PixelSize previous, PixelSize resized, PixelSize minimum) {
  if (screen.width <= 0 || screen.height <= 0 || resized.width <= 0 || resized.height <= 0)
    return resized;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  auto change = [](int from, int to) {
    return from > 0 ? std::fabs(static_cast<float>(to - from)) / static_cast<float>(from) : 0.0f;
  };
  // A tie goes to the width, and a previous side of 0 counts as unchanged. From 540x960 to 600x960
  // the width leads, and a 1080x1920 screen gives 600x1067.
  const bool widthLeads =
      change(previous.width, resized.width) >= change(previous.height, resized.height);
  float width = static_cast<float>(resized.width);
  float height = static_cast<float>(resized.height);
  if (widthLeads) {
    height = width / aspect;
  } else {
    width = height * aspect;
  }
  // Grown back to the minimum along both sides at once, so the aspect stays.
  const float grow = std::max({1.0f, static_cast<float>(minimum.width) / width,
                               static_cast<float>(minimum.height) / height});
  return {std::max(1, static_cast<int>(std::lround(width * grow))),
          std::max(1, static_cast<int>(std::lround(height * grow)))};
}

Viewport FitScreen(PixelSize screen, PixelSize area) {
  if (screen.width <= 0 || screen.height <= 0 || area.width <= 0 || area.height <= 0) {
    return {0, 0, std::max(0, area.width), std::max(0, area.height)};
  }
  // The smaller ratio fits both sides and may exceed 1, so a small screen is enlarged. For
  // 1080x1920 in 1920x1080 it is 0.5625, giving a 608x1080 picture at x 656.
  const float scale = std::min(static_cast<float>(area.width) / screen.width,
                               static_cast<float>(area.height) / screen.height);
  const int width = std::max(1, static_cast<int>(std::lround(screen.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(screen.height * scale)));
  return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

engine::Vector2 WindowToScreenPoint(engine::Vector2 windowPoint, PixelSize screen,
                                    PixelSize window) {
  const Viewport viewport = FitScreen(screen, window);
  if (viewport.width <= 0 || viewport.height <= 0)
    return {};
  const float x = (windowPoint.x - static_cast<float>(viewport.x)) * screen.width / viewport.width;
  const float yFromTop =
      (windowPoint.y - static_cast<float>(viewport.y)) * screen.height / viewport.height;
  // Window y grows downwards and screen y upwards, hence the subtraction. In that same 1920x1080
  // window, point (960, 270) is 480 from the top and maps to (540, 1440).
  return {x, static_cast<float>(screen.height) - yFromTop};
}

}  // namespace wardlux::platform
