#pragma once
// A camera: where the 3D scene (and any UI root drawn through it) is seen
// from. It looks along its object's +z axis with +y up and +x to the right,
// and covers the whole screen, so its aspect is the screen's width over its
// height from the device profile. Screen points are pixels from the
// lower-left corner; a screen point's z is the depth along the camera's
// forward axis, in world units.
//
// For the renderer: clip = ProjectionMatrix() * ViewMatrix() * world point;
// after the divide by w, x and y run from -1 (left, bottom) to 1 (right,
// top) and z from 0 at the near plane to 1 at the far plane.

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/ui/ray.h"
#include "engine/ui/screen_projector.h"

namespace wardlux::engine {

class Runtime;

enum class Projection { kPerspective, kOrthographic };
// The app's code finds "the main camera"; scenes mark which one it is.
enum class CameraRole { kOther, kMain };
enum class CameraClear { kSolidColor, kDepthOnly };

class Camera final : public ComponentOf<Camera> {
 public:
  Projection GetProjection() const { return projection_; }
  void SetProjection(Projection projection) { projection_ = projection; }
  // The vertical field of view in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  // Half the height of the view in world units, for orthographic cameras.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }

  CameraRole Role() const { return role_; }
  void SetRole(CameraRole role) { role_ = role; }
  bool IsMain() const { return role_ == CameraRole::kMain; }

  // What the renderer does before drawing through this camera, and in which
  // order cameras draw (lower depth first).
  CameraClear ClearMode() const { return clear_; }
  void SetClearMode(CameraClear clear) { clear_ = clear; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  // The screen in pixels and its width over its height.
  Vector2 PixelSize() const;
  float Aspect() const;
  Vector3 Position() const;
  Vector3 Forward() const;

  Matrix4x4 ViewMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  // x and y in screen pixels, z the depth in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The same projection as it stands now, for many points.
  ScreenProjector Projector() const;
  // The world point at screen (x, y) and depth z in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane through the screen point, direction of unit length.
  Ray ScreenPointToRay(Vector2 screen) const;

  // The first active camera marked main, in the open scenes and then among
  // the objects that survive scene changes; none when there is none.
  static Camera* Main(Runtime& runtime);

 private:
  Runtime* RuntimeIfLive() const;

  Projection projection_ = Projection::kPerspective;
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  float orthographicSize_ = 5;
  CameraRole role_ = CameraRole::kOther;
  CameraClear clear_ = CameraClear::kSolidColor;
  Color background_{0.19f, 0.3f, 0.47f, 1};
  float depth_ = 0;
};

}  // namespace wardlux::engine
