/*
 * Turns a placement into the constants that the per-pixel lookups reuse, or marks it as not shown
 * when its numbers give no usable picture size.
 */
#include "app/editor/overlay_placement.h"

#include <cmath>
#include <numbers>

namespace wardlux::app {

OverlayFrame::OverlayFrame(const OverlayPlacement& placement)
    : centre_(placement.centre), surfacePixels_(placement.surfacePixels) {
  const engine::Vector2 size = placement.size;
  shows_ = std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0 &&
           std::isfinite(placement.degrees) && std::isfinite(centre_.x) &&
           std::isfinite(centre_.y) && surfacePixels_.x > 0 && surfacePixels_.y > 0 &&
           std::isfinite(placement.pictureAspect) && placement.pictureAspect > 0;
  // Returning here avoids dividing by a zero width below.
  if (!shows_)
    return;
  // The picture's width and height in the surface's pixels.
  const float width = size.x * surfacePixels_.x;
  // At half of a 400 pixel wide surface and an aspect of 0.5, the picture is 200 x 100 pixels.
  const float height = width * placement.pictureAspect;
  inverseSize_ = {1.0f / width, 1.0f / height};
  const float radians = placement.degrees * (std::numbers::pi_v<float> / 180.0f);
  cosine_ = std::cos(radians);
  sine_ = std::sin(radians);
}

}  // namespace wardlux::app
