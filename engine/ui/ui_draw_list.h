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
// A list built for drawing may leave out the rows of scroll views (the
// children of a ScrollRect's content) that lie outside their clip area
// and would show nothing: a row that was walked in an earlier frame, in
// which the draw list builder reported where each of its graphics shows,
// and in which nothing has changed since but where the row lies (no
// object made, moved, shown or hidden, no layout pass, no transform or
// text size below the row, the same camera; the row itself only moved, as
// when its list scrolls) shows its graphics where they were, moved with
// it. So a long list costs a walk of only the rows that come into sight.
//
// The lists keep their capacity, so a steady frame allocates nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/ui/screen_projector.h"

namespace wardlux::engine {

class Camera;
class Canvas;
class Graphic;
class LayoutRect;
class Runtime;
class SceneObject;
class ScrollRect;

// How far past a clip area a graphic may lie and still be drawn: whatever
// rounding to pixels might still show.
inline constexpr float kUiCullSlack = 8.0f;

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
  // The innermost scroll view row the graphic belongs to, or -1.
  int row = -1;
};

// What a walk found of a row of a scroll view (see above).
struct UiRowMemo {
  const SceneObject* object = nullptr;
  std::uint64_t subtreeVersion = 0;
  const Camera* camera = nullptr;
  ScreenProjector projector;
  Matrix4x4 world;
  // The row's origin on the screen, and the screen area its graphics
  // show in, relative to that origin: known when every graphic reported
  // where it shows.
  Vector2 origin;
  Rect bounds;
  bool boundsKnown = false;
  std::size_t graphics = 0;
  std::size_t reported = 0;
  // Whether one of them was left out before it knew where it shows.
  bool missed = false;
  // The row this one lies in, or -1; how many rows lie in this one (they
  // follow it).
  int enclosing = -1;
  std::size_t nested = 0;
};

class UiDrawList {
 public:
  enum class RowCulling { kOff, kOutOfSight };
  explicit UiDrawList(RowCulling culling = RowCulling::kOff) : culling_(culling) {}

  void Build(Runtime& runtime);
  // For the culling: where item `index` shows on the screen, or none when
  // it was left out before that was known.
  void NoteShownBounds(std::size_t index, const Rect* bounds);
  // How many graphics the last Build() left out with their rows.
  std::size_t CulledGraphics() const { return culledGraphics_; }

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
  struct Walk {
    Canvas* canvas = nullptr;
    Camera* camera = nullptr;
    const ScreenProjector* projector = nullptr;
    int clip = -1;
    const Matrix4x4* parentWorld = nullptr;
    const ScrollRect* parentScroll = nullptr;
    // The innermost scroll view's content, whose children are rows.
    const SceneObject* scrolledContent = nullptr;
    int row = -1;
  };
  void Visit(SceneObject& object, const Walk& walk);
  // Whether the row `object` at `world` can be left out as the memo of the
  // last frame's walk shows it; if so it is.
  bool CullRow(const SceneObject& object, const Matrix4x4& world, const Walk& walk);
  Vector2 ScreenOrigin(const Matrix4x4& world, const Walk& walk) const;

  std::vector<Canvas*> canvases_;
  std::vector<UiDrawItem> items_;
  std::vector<UiClip> clips_;
  std::vector<signed char> clipContains_;

  RowCulling culling_;
  // This walk's rows and the last one's, in walk order; where the walk is
  // in the last one's.
  std::vector<UiRowMemo> rows_;
  std::vector<UiRowMemo> lastRows_;
  std::size_t lastRow_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
  // The layout passes made over the canvas trees walked, summed.
  std::uint64_t layoutPasses_ = 0;
  std::uint64_t lastLayoutPasses_ = 0;
  const Runtime* runtime_ = nullptr;
  std::size_t culledGraphics_ = 0;
};

}  // namespace wardlux::engine
