#pragma once
// Every graphic to draw, in draw order, with what the draw list builder and the event
// system need to know about it: root canvases by sorting order (lower first,
// ties in tree order: open scenes in order, then the objects that survive
// scene changes), and within a canvas in tree order, parents before
// children and later siblings on top. Inactive objects are left out.
//
// Clip areas come from RectMask components and from scroll views'
// viewports (a ScrollRect's viewport when it is the ScrollRect's own object
// or a direct child of it, or the ScrollRect's own rectangle when it has no
// viewport). An item is clipped by its innermost clip area and everything
// that clips that area.
//
// The draw list builder and the event system Build() it once per frame
// after the layout pass; each item's corners are in world space, to be
// projected through item.camera, and clipped to Clips()[item.clip] when
// item.clip >= 0.
//
// The lists keep their capacity, so a steady frame allocates nothing.

#include <array>
#include <vector>

#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace wardlux::engine {

class Camera;
class Canvas;
class Graphic;
class LayoutRect;
class Runtime;
class SceneObject;
class ScrollRect;

struct UiClip {
  const LayoutRect* rect = nullptr;
  const Camera* camera = nullptr;
  // The clip area that encloses this one, or -1.
  int parent = -1;
  // On the screen in pixels, cut down to the enclosing areas.
  Rect screenRect;
};

struct UiDrawItem {
  Graphic* graphic = nullptr;
  LayoutRect* rect = nullptr;
  // The root canvas the graphic is drawn with.
  Canvas* canvas = nullptr;
  // The camera it is drawn through, or none for screen pixels.
  Camera* camera = nullptr;
  // The innermost clip area, or -1.
  int clip = -1;
  // rect->WorldCorners() when the list was built: worked out on the way
  // down the tree, one matrix product per object.
  std::array<Vector3, 4> corners{};
  // rect->Size() when the list was built.
  Vector2 localSize;
};

class UiDrawList {
 public:
  void Build(Runtime& runtime);

  const std::vector<Canvas*>& Canvases() const { return canvases_; }
  const std::vector<UiDrawItem>& Items() const { return items_; }
  const std::vector<UiClip>& Clips() const { return clips_; }

  // The topmost item at the screen point whose graphic receives pointer
  // events and is not clipped away there, or none.
  const UiDrawItem* HitTest(Vector2 screen);

 private:
  void CollectCanvases(SceneObject& object);
  // `parentWorld` is the world matrix of the object's parent, none for an
  // object at the root.
  void Visit(SceneObject& object, Canvas& canvas, Camera* camera, int clip,
             const Matrix4x4* parentWorld, const ScrollRect* parentScroll);

  std::vector<Canvas*> canvases_;
  std::vector<UiDrawItem> items_;
  std::vector<UiClip> clips_;
  std::vector<signed char> clipContains_;
};

}  // namespace wardlux::engine
