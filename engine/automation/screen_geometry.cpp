// Screen rectangles of layout rectangles.

#include "engine/automation/screen_geometry.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_conversions.h"

namespace wardlux::engine {

namespace {

// Null has two sources: no root canvas above the object, or a canvas without an event camera.
// Callers pass it on unchecked, so WorldToScreenPoint has to accept a null camera.
const Camera* CameraOf(const SceneObject& object) {
  const Canvas* canvas = Canvas::FindRoot(object);
  return canvas ? canvas->EventCamera() : nullptr;
}

}  // namespace

std::optional<Rect> ScreenBounds(const SceneObject& object) {
  const LayoutRect* rect = object.GetComponent<LayoutRect>();
  if (!rect)
    return std::nullopt;
  const Camera* camera = CameraOf(object);
  const auto corners = rect->WorldCorners();
  // Both extremes start from a real corner, not from zero, which would stretch the box to the
  // screen's origin. For a square turned on its point, with corners at (50, 0), (0, 50), (50, 100)
  // and (100, 50), the result is Rect{0, 0, 100, 100}.
  Vector2 min = WorldToScreenPoint(camera, corners[0]);
  Vector2 max = min;
  for (const Vector3& corner : corners) {
    const Vector2 p = WorldToScreenPoint(camera, corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

std::optional<Vector2> ScreenCentre(const SceneObject& object) {
  const LayoutRect* rect = object.GetComponent<LayoutRect>();
  if (!rect)
    return std::nullopt;
  // The world centre is projected rather than the screen corners averaged,
  // which a perspective camera would pull off centre.
  const auto corners = rect->WorldCorners();
  // Corners 0 and 2 must be diagonal opposites for this to be the middle: (0, 0, 0) and (200, 100,
  // 0) give (100, 50, 0).
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  return WorldToScreenPoint(CameraOf(object), centre);
}

}  // namespace wardlux::engine
