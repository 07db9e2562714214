/*
 * Turns a canvas's settings, the screen size and an optional camera into the rectangle that the
 * root canvas covers in the world. ScaleFactor gives the pixels per canvas unit; Placement divides
 * the screen by it, then either centres the rectangle in screen pixels or fits it to the camera's
 * view. The setters here mark the LayoutRect on the same object dirty, because the placement
 * depends on the values they store.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <numbers>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/screen_size.h"

namespace wardlux::engine {

void Canvas::SetRenderMode(CanvasRenderMode mode) {
  renderMode_ = mode;
  MarkLayoutDirty();
}

void Canvas::SetWorldCamera(Camera* camera) {
  camera_ = camera;
  MarkLayoutDirty();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  MarkLayoutDirty();
}

void Canvas::SetScaleMode(CanvasScaleMode mode) {
  scaleMode_ = mode;
  MarkLayoutDirty();
}

void Canvas::SetScaleFactor(float pixelsPerUnit) {
  scaleFactor_ = pixelsPerUnit;
  MarkLayoutDirty();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  MarkLayoutDirty();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = match;
  MarkLayoutDirty();
}

float Canvas::ScaleFactor() const {
  float factor = scaleFactor_;
  if (scaleMode_ == CanvasScaleMode::kScaleWithScreenSize && referenceResolution_.x > 0 &&
      referenceResolution_.y > 0) {
    Vector2 screen = ScreenSize(HasOwner() ? Owner().GetRuntime() : nullptr);
    // Blending logarithms makes doubling and halving weigh the same. A 2160x1920 screen against
    // 1080x1920 gives 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
    float byWidth = std::log2(screen.x / referenceResolution_.x);
    float byHeight = std::log2(screen.y / referenceResolution_.y);
    factor = std::exp2(byWidth + (byHeight - byWidth) * match_);
  }
  // A zero or negative factor would give an infinite or mirrored canvas.
  return factor > 1e-6f ? factor : 1.0f;
}

Camera* Canvas::EventCamera() const {
  return renderMode_ == CanvasRenderMode::kCamera ? camera_.Get() : nullptr;
}

bool Canvas::IsRootCanvas() const {
  if (!HasOwner())
    return true;
  // The walk starts at the parent, since this canvas's own object must not count against it.
  for (SceneObject* up = Owner().Parent(); up; up = up->Parent()) {
    if (up->GetComponent<Canvas>())
      return false;
  }
  return true;
}

Canvas* Canvas::RootCanvas() {
  return HasOwner() ? FindRoot(Owner()) : this;
}

CanvasPlacement Canvas::Placement() const {
  Vector2 screen = ScreenSize(HasOwner() ? Owner().GetRuntime() : nullptr);
  float factor = ScaleFactor();
  CanvasPlacement placement;
  placement.size = screen / factor;
  Camera* camera = EventCamera();
  if (!camera || !camera->HasOwner()) {
    placement.position = {screen.x * 0.5f, screen.y * 0.5f, 0};
    placement.scale = factor;
    return placement;
  }
  placement.rotation = camera->Owner().WorldRotation().Normalized();
  placement.position = camera->Position() + camera->Forward() * planeDistance_;
  float visibleHeight = 2 * camera->OrthographicSize();
  if (camera->GetProjection() == Projection::kPerspective) {
    float halfAngle = camera->FieldOfView() * (std::numbers::pi_v<float> / 180.0f) * 0.5f;
    visibleHeight = 2 * planeDistance_ * std::tan(halfAngle);
  }
  // At plane distance 100 and a 60 degree field of view the visible height is 2 * 100 * tan(30
  // degrees), about 115.5, so a canvas 1920 units high gets a scale of about 0.06.
  placement.scale = placement.size.y > 0 ? visibleHeight / placement.size.y : 1.0f;
  return placement;
}

Canvas* Canvas::FindNearest(const SceneObject& object) {
  return object.GetComponentInParent<Canvas>();
}

Canvas* Canvas::FindRoot(const SceneObject& object) {
  Canvas* root = nullptr;
  // Each canvas found higher up replaces the one before, so the topmost remains.
  for (const SceneObject* up = &object; up; up = up->Parent()) {
    if (Canvas* canvas = up->GetComponent<Canvas>())
      root = canvas;
  }
  return root;
}

void Canvas::MarkLayoutDirty() {
  if (!HasOwner())
    return;
  if (LayoutRect* rect = Owner().GetComponent<LayoutRect>())
    rect->MarkLayoutDirty();
}

}  // namespace wardlux::engine
