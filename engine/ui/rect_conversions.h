#pragma once
// Conversions between screen points (pixels from the lower-left corner) and
// the world and local spaces of layout rectangles. `camera` is the camera the
// rectangle's canvas is drawn through, or none for a canvas drawn in screen
// pixels; event handlers pass their event's press camera.
//
// A screen point maps onto a rectangle by casting a ray from the camera (or,
// without one, straight along +z) through the point and meeting the plane
// of the rectangle. The conversion fails when the ray runs parallel to that
// plane, the plane lies behind the camera, or the rectangle is scaled to
// nothing.

#include <optional>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/ui/ray.h"

namespace wardlux::engine {

class Camera;
class LayoutRect;

// The ray a screen point stands for: from the camera, or straight along +z.
Ray ScreenPointToRay(const Camera* camera, Vector2 screen);

// The world point of the rectangle's plane under the screen point.
std::optional<Vector3> ScreenPointToWorldPointInRect(const LayoutRect& rect, Vector2 screen,
                                                     const Camera* camera);

// The same point in the rectangle's own space (relative to its pivot, in its
// own units and axes, so it turns and scales with the rectangle).
std::optional<Vector2> ScreenPointToLocalPointInRect(const LayoutRect& rect, Vector2 screen,
                                                     const Camera* camera);

// The screen point of a world position: through the camera, or its x and y.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

bool RectContainsScreenPoint(const LayoutRect& rect, Vector2 screen, const Camera* camera);

}  // namespace wardlux::engine
