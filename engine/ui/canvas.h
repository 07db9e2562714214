#pragma once
// A UI root. The object that carries the root canvas also carries a
// LayoutRect, which the canvas drives: it covers the whole screen with its
// pivot at its centre. The canvas is drawn either
//
//   - in screen pixels: world x and y are screen pixels from the lower-left
//     corner (the root sits at the screen's centre, scaled by the scale
//     factor), or
//   - through a camera: the root is placed `planeDistance` in front of the
//     camera, turned with it and scaled so that it exactly covers the view.
//     A camera canvas without a camera is drawn in screen pixels.
//
// The scale factor is screen pixels per canvas unit: with a factor of 2, a
// 1080-pixel-wide screen is 540 canvas units wide and every widget is drawn
// twice as large. With kScaleWithScreenSize the factor follows the screen
// against a reference resolution instead, blending between matching its
// width (0) and its height (1) logarithmically.
//
// Canvases draw in order of their sorting order (lower first), then in tree
// order. A canvas below another canvas only groups widgets; the root canvas
// decides how everything under it is drawn.

#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/ui/camera.h"

namespace wardlux::engine {

class LayoutRect;
class SceneObject;

enum class CanvasRenderMode { kScreenPixels, kCamera };
enum class CanvasScaleMode { kConstantPixelSize, kScaleWithScreenSize };

// Where a root canvas puts its rectangle in the world.
struct CanvasPlacement {
  Vector2 size;
  Vector3 position;
  Quaternion rotation;
  float scale = 1;
};

class Canvas final : public ComponentOf<Canvas> {
 public:
  CanvasRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode);
  Camera* WorldCamera() const { return camera_.Get(); }
  void SetWorldCamera(Camera* camera);
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);

  CanvasScaleMode ScaleMode() const { return scaleMode_; }
  void SetScaleMode(CanvasScaleMode mode);
  void SetScaleFactor(float pixelsPerUnit);
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // Pixels per canvas unit in effect on the current screen.
  float ScaleFactor() const;

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The camera that presses on this canvas and conversions of its widgets
  // use: the world camera when drawn through one, none for screen pixels.
  Camera* EventCamera() const;
  bool IsRootCanvas() const;
  // The root canvas this canvas belongs to (itself when it is one).
  Canvas* RootCanvas();

  // Where the canvas rectangle goes when this is the root canvas.
  CanvasPlacement Placement() const;

  // The nearest canvas on `object` or its ancestors, and the topmost one.
  static Canvas* FindNearest(const SceneObject& object);
  static Canvas* FindRoot(const SceneObject& object);

 protected:
  void OnCreate() override { MarkLayoutDirty(); }

 private:
  void MarkLayoutDirty();

  CanvasRenderMode renderMode_ = CanvasRenderMode::kScreenPixels;
  Ref<Camera> camera_;
  float planeDistance_ = 100;
  CanvasScaleMode scaleMode_ = CanvasScaleMode::kConstantPixelSize;
  float scaleFactor_ = 1;
  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace wardlux::engine
