#pragma once
// The layout pass: works out the size and position of every rectangle of a
// tree, from the root down. A root canvas sizes and places its rectangle
// over the screen; every other rectangle takes its size from its anchors in
// its parent (or from its size fitter) and is moved so its anchoredPosition
// holds; layout groups then place their children before the children lay
// out their own subtrees.
//
// The UI runs UpdateAll once per frame in the late phase, before drawing;
// rectangles run UpdateTree on demand when they are read and may be out of
// date. Both pass over a tree that was laid out before (in this frame or
// an earlier one) when nothing has changed since: no setter marked it, no
// object of the live scenes was made, moved, shown, hidden or destroyed,
// and a root canvas keeps its size (the last two looked at by reads once
// a frame). So a list that only scrolls (its content moved, which needs no
// layout) costs no pass at all.

#include <cstdint>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/scene_object.h"

namespace wardlux::engine {

class LayoutRect;
class Runtime;

class LayoutEngine {
 public:
  // Lays out every active tree of rectangles in the open scenes and among
  // the objects that survive scene changes.
  static void UpdateAll(Runtime& runtime);
  static void UpdateTree(LayoutRect& root, IncludeInactive include);
  // Whether the tree under `root` is as a pass would leave it (see above).
  // What no setter reports (the hierarchy, a root canvas's screen) is
  // looked at every time, or only the first time in a frame (reads, which
  // come often).
  enum class CanvasCheck { kAlways, kOncePerFrame };
  static bool IsLaidOut(LayoutRect& root, CanvasCheck check);

  // For layout groups, while the pass runs.
  static void Drive(LayoutRect& group, LayoutRect& child, Vector2 size, Vector2 offset);
  static float LayoutSize(LayoutRect& group, LayoutRect& child, int axis);
  static Vector2 CurrentSize(const LayoutRect& rect);

 private:
  struct Pass {
    const LayoutRect* root;
    std::uint64_t number;
    IncludeInactive include;
  };

  static void UpdateTreesUnder(SceneObject& object);
  static void LayoutObject(SceneObject& object, const Rect& parentRect, const Pass& pass);
  static void LayoutNode(LayoutRect& rect, const Rect& parentRect, const Pass& pass);
  static void PlaceCanvasRoot(LayoutRect& rect);
  static float PreferredSize(LayoutRect& rect, int axis);
};

}  // namespace wardlux::engine
