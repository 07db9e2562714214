#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_conversions.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"

namespace wardlux::engine {

namespace {

Rect ScreenBounds(const std::array<Vector3, 4>& corners, const Camera* camera) {
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector3& corner : corners) {
    Vector2 p = WorldToScreenPoint(camera, corner);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect Intersection(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x);
  float y0 = std::max(a.y, b.y);
  float x1 = std::min(a.XMax(), b.XMax());
  float y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void UiDrawList::Build(Runtime& runtime) {
  canvases_.clear();
  items_.clear();
  clips_.clear();
  lastRows_.swap(rows_);
  rows_.clear();
  lastRow_ = 0;
  culledGraphics_ = 0;
  for (const auto& scene : runtime.OpenScenes()) {
    for (const auto& root : scene->Roots())
      CollectCanvases(*root);
  }
  for (const auto& root : runtime.PersistentScene().Roots())
    CollectCanvases(*root);
  // An insertion sort: stable, and unlike std::stable_sort it needs no
  // buffer, so a steady frame allocates nothing; there are only a few
  // canvases.
  for (std::size_t i = 1; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i];
    std::size_t j = i;
    for (; j > 0 && canvases_[j - 1]->SortingOrder() > canvas->SortingOrder(); --j) {
      canvases_[j] = canvases_[j - 1];
    }
    canvases_[j] = canvas;
  }
  std::uint64_t passes = 0;
  for (Canvas* canvas : canvases_) {
    // Brings the canvas's tree up to date, once for all its rectangles.
    const LayoutRect& root = *canvas->Owner().GetComponent<LayoutRect>();
    (void)root.Size();
    passes += root.LayoutPasses();
  }
  // What the last walk found of its rows holds only for the same objects
  // laid out the same way.
  if (&runtime != runtime_ || runtime.HierarchyVersion() != hierarchyVersion_ ||
      passes != layoutPasses_) {
    lastRows_.clear();
  }
  runtime_ = &runtime;
  hierarchyVersion_ = runtime.HierarchyVersion();
  layoutPasses_ = passes;
  for (Canvas* canvas : canvases_) {
    SceneObject& object = canvas->Owner();
    const SceneObject* parent = object.Parent();
    const Matrix4x4 parentWorld = parent ? parent->WorldMatrix() : Matrix4x4::Identity();
    Walk walk;
    walk.canvas = canvas;
    walk.camera = canvas->EventCamera();
    ScreenProjector projector;
    if (walk.camera) {
      projector = walk.camera->Projector();
      walk.projector = &projector;
    }
    walk.parentWorld = parent ? &parentWorld : nullptr;
    walk.parentScroll = parent ? parent->GetComponent<ScrollRect>() : nullptr;
    Visit(object, walk);
  }
}

void UiDrawList::NoteShownBounds(std::size_t index, const Rect* bounds) {
  if (index >= items_.size())
    return;
  for (int row = items_[index].row; row >= 0;
       row = rows_[static_cast<std::size_t>(row)].enclosing) {
    UiRowMemo& memo = rows_[static_cast<std::size_t>(row)];
    ++memo.reported;
    if (!bounds) {
      memo.missed = true;
      continue;
    }
    const Rect relative{bounds->x - memo.origin.x, bounds->y - memo.origin.y, bounds->width,
                        bounds->height};
    if (!memo.boundsKnown) {
      memo.bounds = relative;
      memo.boundsKnown = true;
    } else {
      const float x0 = std::min(memo.bounds.x, relative.x);
      const float y0 = std::min(memo.bounds.y, relative.y);
      const float x1 = std::max(memo.bounds.XMax(), relative.XMax());
      const float y1 = std::max(memo.bounds.YMax(), relative.YMax());
      memo.bounds = {x0, y0, x1 - x0, y1 - y0};
    }
  }
}

Vector2 UiDrawList::ScreenOrigin(const Matrix4x4& world, const Walk& walk) const {
  const Vector3 origin = world.MultiplyPoint({0, 0, 0});
  return walk.projector ? walk.projector->ToScreen(origin).XY() : origin.XY();
}

bool UiDrawList::CullRow(const SceneObject& object, const Matrix4x4& world, const Walk& walk) {
  if (lastRow_ >= lastRows_.size())
    return false;
  const UiRowMemo& last = lastRows_[lastRow_];
  if (last.object != &object)
    return false;
  // Only a row that moved as a whole: the same turn and scale, seen
  // through the same camera, which must not be a perspective one (there a
  // move does not move every point on the screen alike).
  bool still = last.subtreeVersion == object.SubtreeVersion() && last.camera == walk.camera &&
               last.reported == last.graphics && !last.missed;
  if (still && walk.projector) {
    const ScreenProjector& a = last.projector;
    const ScreenProjector& b = *walk.projector;
    still = !b.perspective && !a.perspective && a.inverseRotation.x == b.inverseRotation.x &&
            a.inverseRotation.y == b.inverseRotation.y &&
            a.inverseRotation.z == b.inverseRotation.z &&
            a.inverseRotation.w == b.inverseRotation.w && a.position.x == b.position.x &&
            a.position.y == b.position.y && a.position.z == b.position.z &&
            a.orthographicHalfHeight == b.orthographicHalfHeight && a.aspect == b.aspect &&
            a.pixelSize.x == b.pixelSize.x && a.pixelSize.y == b.pixelSize.y;
  }
  for (int r = 0; still && r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      still = still && world.m[r][c] == last.world.m[r][c];
  }
  if (!still || walk.clip < 0)
    return false;
  const Vector2 origin = ScreenOrigin(world, walk);
  if (last.boundsKnown) {
    // With room for the rounding of the corners worked out afresh, beyond
    // the slack the draw list builder keeps.
    constexpr float kRoom = kUiCullSlack + 1.0f;
    const Rect& area = clips_[static_cast<std::size_t>(walk.clip)].screenRect;
    const float x0 = origin.x + last.bounds.x;
    const float y0 = origin.y + last.bounds.y;
    const bool overlaps = x0 + last.bounds.width + kRoom >= area.x && x0 - kRoom <= area.XMax() &&
                          y0 + last.bounds.height + kRoom >= area.y && y0 - kRoom <= area.YMax();
    if (overlaps)
      return false;
  }
  // Left out: its memo and those of the rows inside it stand for the next
  // frame, moved with it.
  const int enclosing = walk.row;
  const std::size_t first = rows_.size();
  rows_.insert(rows_.end(), lastRows_.begin() + static_cast<std::ptrdiff_t>(lastRow_),
               lastRows_.begin() + static_cast<std::ptrdiff_t>(lastRow_ + 1 + last.nested));
  UiRowMemo& memo = rows_[first];
  memo.world = world;
  memo.origin = origin;
  memo.enclosing = enclosing;
  const int offset = static_cast<int>(first) - static_cast<int>(lastRow_);
  for (std::size_t i = first + 1; i < rows_.size(); ++i)
    rows_[i].enclosing += offset;
  lastRow_ += 1 + last.nested;
  culledGraphics_ += last.graphics;
  return true;
}

void UiDrawList::CollectCanvases(SceneObject& object) {
  if (!object.ActiveSelf())
    return;
  if (Canvas* canvas = object.GetComponent<Canvas>()) {
    if (object.GetComponent<LayoutRect>())
      canvases_.push_back(canvas);
    return;
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    CollectCanvases(*object.Child(i));
}

void UiDrawList::Visit(SceneObject& object, const Walk& walk) {
  if (!object.ActiveSelf())
    return;
  // The products SceneObject::WorldMatrix() forms, in the same order.
  const Matrix4x4 world =
      walk.parentWorld ? *walk.parentWorld * object.LocalMatrix() : object.LocalMatrix();
  Walk below = walk;
  below.parentWorld = &world;
  // A row of a scroll view: out of sight as it was, it is left out whole.
  std::size_t memoIndex = rows_.size();
  const bool isRow = culling_ == RowCulling::kOutOfSight && walk.scrolledContent &&
                     object.Parent() == walk.scrolledContent;
  if (isRow) {
    if (CullRow(object, world, walk))
      return;
    // Walked afresh; its memo of the last frame, and those of the rows
    // inside it, are passed as the walk meets them.
    if (lastRow_ < lastRows_.size() && lastRows_[lastRow_].object == &object)
      ++lastRow_;
    UiRowMemo memo;
    memo.object = &object;
    memo.subtreeVersion = object.SubtreeVersion();
    memo.camera = walk.camera;
    if (walk.projector)
      memo.projector = *walk.projector;
    memo.world = world;
    memo.origin = ScreenOrigin(world, walk);
    memo.enclosing = walk.row;
    rows_.push_back(memo);
    below.row = static_cast<int>(memoIndex);
  }
  const std::size_t firstItem = items_.size();
  // One look at the components for what the walk needs of them; the first
  // of each kind counts, as GetComponent finds it. Every object is visited
  // every frame, so this is most of the walk's cost.
  LayoutRect* rect = nullptr;
  const RectMask* mask = nullptr;
  const ScrollRect* scroll = nullptr;
  bool hasGraphic = false;
  for (const auto& component : object.Components()) {
    Component* c = component.get();
    if (!rect && (rect = ComponentCast<LayoutRect>(c)))
      continue;
    if (!mask && (mask = ComponentCast<RectMask>(c)))
      continue;
    if (!scroll && (scroll = ComponentCast<ScrollRect>(c)))
      continue;
    hasGraphic = hasGraphic || ComponentCast<Graphic>(c) != nullptr;
  }
  below.parentScroll = scroll;
  if (scroll && scroll->Content())
    below.scrolledContent = &scroll->Content()->Owner();
  if (rect) {
    const std::array<Vector3, 4> corners = rect->CornersIn(world);
    const bool clips = mask || (scroll && scroll->EffectiveViewport() == rect) ||
                       (walk.parentScroll && walk.parentScroll->Viewport() == rect);
    if (clips) {
      Rect area = ScreenBounds(corners, walk.camera);
      if (walk.clip >= 0)
        area = Intersection(area, clips_[static_cast<std::size_t>(walk.clip)].screenRect);
      clips_.push_back({rect, walk.camera, walk.clip, area});
      below.clip = static_cast<int>(clips_.size()) - 1;
    }
    if (hasGraphic) {
      // The tree was laid out for this walk: its sizes stand as the pass
      // left them.
      const Vector2 size = rect->LaidOutSize();
      for (const auto& component : object.Components()) {
        if (auto* graphic = ComponentCast<Graphic>(component.get())) {
          items_.push_back(
              {graphic, rect, walk.canvas, walk.camera, below.clip, corners, size, below.row});
        }
      }
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    Visit(*object.Child(i), below);
  if (isRow) {
    UiRowMemo& memo = rows_[memoIndex];
    memo.graphics = items_.size() - firstItem;
    memo.nested = rows_.size() - memoIndex - 1;
  }
}

const UiDrawItem* UiDrawList::HitTest(Vector2 screen) {
  // Each clip area is tested once, however many items it holds: -1 not yet
  // known, 0 outside, 1 inside.
  clipContains_.assign(clips_.size(), -1);
  auto clipAllows = [&](int index) {
    for (int c = index; c >= 0; c = clips_[static_cast<std::size_t>(c)].parent) {
      auto& known = clipContains_[static_cast<std::size_t>(c)];
      if (known < 0) {
        const UiClip& area = clips_[static_cast<std::size_t>(c)];
        known = RectContainsScreenPoint(*area.rect, screen, area.camera) ? 1 : 0;
      }
      if (known == 0)
        return false;
    }
    return true;
  };
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (!item->graphic->ReceivesPointerEvents())
      continue;
    if (!clipAllows(item->clip))
      continue;
    if (RectContainsScreenPoint(*item->rect, screen, item->camera))
      return &*item;
  }
  return nullptr;
}

}  // namespace wardlux::engine
