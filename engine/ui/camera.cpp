/*
 * Turns the owning object's pose and the lens settings into view and projection matrices, screen
 * points and picking rays, and finds the main camera among the scenes. Nothing is cached: each
 * call reads the pose and the screen size afresh. View space looks along +z, and screen
 * coordinates are in pixels, with z as the depth in front of the camera. Without an owner the
 * methods fall back to default poses instead of failing.
 */
#include "engine/ui/camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/screen_size.h"

namespace wardlux::engine {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Searches depth first, a parent before its children. An inactive object hides its whole subtree,
// so a main camera below it is not found.
Camera* FindMainIn(const SceneObject& object) {
  if (!object.ActiveSelf())
    return nullptr;
  if (Camera* camera = object.GetComponent<Camera>(); camera && camera->IsMain())
    return camera;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (Camera* found = FindMainIn(*object.Child(i)))
      return found;
  }
  return nullptr;
}

Camera* FindMainIn(const Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (Camera* found = FindMainIn(*root))
      return found;
  }
  return nullptr;
}

}  // namespace

Runtime* Camera::RuntimeIfLive() const {
  return HasOwner() ? Owner().GetRuntime() : nullptr;
}

Vector2 Camera::PixelSize() const {
  return ScreenSize(RuntimeIfLive());
}

float Camera::Aspect() const {
  Vector2 size = PixelSize();
  // A screen without height counts as square, which avoids dividing by zero.
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Vector3 Camera::Position() const {
  return HasOwner() ? Owner().WorldPosition() : Vector3{};
}

Vector3 Camera::Forward() const {
  Quaternion rotation = HasOwner() ? Owner().WorldRotation().Normalized() : Quaternion{};
  return rotation * Vector3::Forward();
}

Matrix4x4 Camera::ViewMatrix() const {
  Quaternion rotation = HasOwner() ? Owner().WorldRotation() : Quaternion{};
  // Unit scale keeps the object's own scale out of the view.
  return Matrix4x4::TRS(Position(), rotation, Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  Matrix4x4 p;
  float aspect = Aspect();
  float depthRange = far_ - near_;
  if (projection_ == Projection::kPerspective) {
    float f = 1.0f / std::tan(fieldOfView_ * kDegreesToRadians * 0.5f);
    p.m[0][0] = f / aspect;
    p.m[1][1] = f;
    // Depth runs from 0 at the near plane to 1 at the far plane once divided by w, which is the
    // view depth. With near 1 and far 5 the terms are 1.25 and -1.25, so z = 5 gives (6.25 - 1.25)
    // / 5 = 1.
    p.m[2][2] = far_ / depthRange;
    p.m[2][3] = -near_ * far_ / depthRange;
    p.m[3][2] = 1;
  } else {
    p.m[0][0] = 1.0f / (orthographicSize_ * aspect);
    p.m[1][1] = 1.0f / orthographicSize_;
    p.m[2][2] = 1.0f / depthRange;
    p.m[2][3] = -near_ / depthRange;
    p.m[3][3] = 1;
  }
  return p;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return Projector().ToScreen(world);
}

// Copies the pose and lens as they are now; a projector kept after the camera moves still uses the
// old ones.
ScreenProjector Camera::Projector() const {
  Quaternion rotation = HasOwner() ? Owner().WorldRotation().Normalized() : Quaternion{};
  ScreenProjector projector;
  projector.inverseRotation = rotation.Inverse();
  projector.position = Position();
  projector.perspective = projection_ == Projection::kPerspective;
  projector.tanHalfFieldOfView = std::tan(fieldOfView_ * kDegreesToRadians * 0.5f);
  projector.orthographicHalfHeight = orthographicSize_;
  projector.aspect = Aspect();
  projector.pixelSize = PixelSize();
  return projector;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 size = PixelSize();
  // Pixels map to -1 .. 1 across the screen: x = 150 of 200 gives 0.5. An empty screen maps to the
  // centre.
  float ndcX = size.x > 0 ? screen.x / size.x * 2 - 1 : 0;
  float ndcY = size.y > 0 ? screen.y / size.y * 2 - 1 : 0;
  float halfHeight = orthographicSize_;
  if (projection_ == Projection::kPerspective) {
    // The visible half height grows with depth in perspective, so a depth of 0 yields the camera's
    // position for any pixel.
    halfHeight = screen.z * std::tan(fieldOfView_ * kDegreesToRadians * 0.5f);
  }
  Vector3 view{ndcX * halfHeight * Aspect(), ndcY * halfHeight, screen.z};
  Quaternion rotation = HasOwner() ? Owner().WorldRotation().Normalized() : Quaternion{};
  return Position() + rotation * view;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, near_});
  // Measured at depth 1 rather than from the near point, so a near plane at
  // the camera itself still gives a direction.
  Vector3 direction = projection_ == Projection::kPerspective
                          ? (ScreenToWorldPoint({screen.x, screen.y, 1}) - Position()).Normalized()
                          : Forward();
  return {origin, direction};
}

// Open scenes are searched in order and the persistent scene last, so its camera is used only when
// no open scene has one. The result may be null.
Camera* Camera::Main(Runtime& runtime) {
  for (const auto& scene : runtime.OpenScenes()) {
    if (Camera* found = FindMainIn(*scene))
      return found;
  }
  return FindMainIn(runtime.PersistentScene());
}

}  // namespace wardlux::engine
