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
  for (Canvas* canvas : canvases_) {
    SceneObject& object = canvas->Owner();
    // Brings the canvas's tree up to date, once for all its rectangles.
    (void)object.GetComponent<LayoutRect>()->Size();
    const SceneObject* parent = object.Parent();
    const Matrix4x4 parentWorld = parent ? parent->WorldMatrix() : Matrix4x4::Identity();
    const ScrollRect* parentScroll = parent ? parent->GetComponent<ScrollRect>() : nullptr;
    Visit(object, *canvas, canvas->EventCamera(), -1, parent ? &parentWorld : nullptr,
          parentScroll);
  }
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

void UiDrawList::Visit(SceneObject& object, Canvas& canvas, Camera* camera, int clip,
                       const Matrix4x4* parentWorld, const ScrollRect* parentScroll) {
  if (!object.ActiveSelf())
    return;
  // The products SceneObject::WorldMatrix() forms, in the same order.
  const Matrix4x4 world = parentWorld ? *parentWorld * object.LocalMatrix() : object.LocalMatrix();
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
  std::array<Vector3, 4> corners{};
  if (rect) {
    corners = rect->CornersIn(world);
    const bool clips = mask || (scroll && scroll->EffectiveViewport() == rect) ||
                       (parentScroll && parentScroll->Viewport() == rect);
    if (clips) {
      Rect area = ScreenBounds(corners, camera);
      if (clip >= 0)
        area = Intersection(area, clips_[static_cast<std::size_t>(clip)].screenRect);
      clips_.push_back({rect, camera, clip, area});
      clip = static_cast<int>(clips_.size()) - 1;
    }
    if (hasGraphic) {
      // The tree was laid out for this walk: its sizes stand as the pass
      // left them.
      const Vector2 size = rect->LaidOutSize();
      for (const auto& component : object.Components()) {
        if (auto* graphic = ComponentCast<Graphic>(component.get()))
          items_.push_back({graphic, rect, &canvas, camera, clip, corners, size});
      }
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Visit(*object.Child(i), canvas, camera, clip, &world, scroll);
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
