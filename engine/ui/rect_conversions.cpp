#include "engine/ui/rect_conversions.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::engine {

namespace {

// Rays closer to parallel than this (the cosine of the angle to the plane)
// miss it: rounding in a quarter turn leaves a few millionths.
constexpr float kParallel = 1e-5f;

}  // namespace

Ray ScreenPointToRay(const Camera* camera, Vector2 screen) {
  if (camera)
    return camera->ScreenPointToRay(screen);
  return {{screen.x, screen.y, 0}, {0, 0, 1}};
}

std::optional<Vector3> ScreenPointToWorldPointInRect(const LayoutRect& rect, Vector2 screen,
                                                     const Camera* camera) {
  Matrix4x4 world = rect.LocalToWorldMatrix();
  Vector3 origin = world.MultiplyPoint({0, 0, 0});
  // The normal comes from the two in-plane axes rather than from z, which a
  // flat scale of 0 in z would squash to nothing.
  Vector3 normal = Vector3::Cross(world.MultiplyVector({1, 0, 0}), world.MultiplyVector({0, 1, 0}));
  if (normal.Length() < 1e-12f)
    return std::nullopt;
  Ray ray = ScreenPointToRay(camera, screen);
  float facing = Vector3::Dot(ray.direction, normal);
  if (std::fabs(facing) < kParallel * normal.Length())
    return std::nullopt;
  float distance = Vector3::Dot(origin - ray.origin, normal) / facing;
  // Without a camera the ray stands for a parallel projection, which meets
  // the plane wherever it lies; a camera only sees what is in front of it.
  if (camera && distance < 0)
    return std::nullopt;
  return ray.PointAt(distance);
}

std::optional<Vector2> ScreenPointToLocalPointInRect(const LayoutRect& rect, Vector2 screen,
                                                     const Camera* camera) {
  std::optional<Vector3> world = ScreenPointToWorldPointInRect(rect, screen, camera);
  if (!world)
    return std::nullopt;
  return rect.InverseTransformPoint(*world).XY();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (camera)
    return camera->WorldToScreenPoint(world).XY();
  return world.XY();
}

bool RectContainsScreenPoint(const LayoutRect& rect, Vector2 screen, const Camera* camera) {
  std::optional<Vector2> local = ScreenPointToLocalPointInRect(rect, screen, camera);
  if (!local)
    return false;
  Rect bounds = rect.Rect();
  // Inclusive on all edges, so a point on the shared edge of two touching
  // widgets counts for both and the one drawn on top wins.
  return local->x >= bounds.x && local->x <= bounds.XMax() && local->y >= bounds.y &&
         local->y <= bounds.YMax();
}

}  // namespace wardlux::engine
