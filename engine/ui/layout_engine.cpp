#include "engine/ui/layout_engine.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::engine {

void LayoutEngine::UpdateAll(Runtime& runtime) {
  for (const auto& scene : runtime.OpenScenes()) {
    for (const auto& root : scene->Roots())
      UpdateTreesUnder(*root);
  }
  for (const auto& root : runtime.PersistentScene().Roots())
    UpdateTreesUnder(*root);
}

void LayoutEngine::UpdateTreesUnder(SceneObject& object) {
  if (!object.ActiveSelf())
    return;
  if (LayoutRect* rect = object.GetComponent<LayoutRect>()) {
    if (!IsLaidOut(*rect, CanvasCheck::kAlways))
      UpdateTree(*rect, IncludeInactive::kNo);
    return;
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i)
    UpdateTreesUnder(*object.Child(i));
}

bool LayoutEngine::IsLaidOut(LayoutRect& root, CanvasCheck check) {
  if (root.treeDirty_ || root.computedRoot_ != &root)
    return false;
  // What the setters do not report is looked at by reads once a frame (a
  // step that builds a list may read sizes between the rows it makes, and
  // a pass for each would cost the square of the rows); the frame's late
  // pass looks again.
  const Runtime* runtime = root.HasOwner() ? root.Owner().GetRuntime() : nullptr;
  if (check == CanvasCheck::kOncePerFrame && runtime &&
      root.checkedFrame_ == runtime->FrameIndex()) {
    return true;
  }
  // Objects made, moved, shown, hidden or destroyed, which the runtime
  // counts.
  if (runtime && root.computedHierarchy_ != runtime->HierarchyVersion())
    return false;
  // A root canvas follows the screen and its camera. Placing it again does
  // what a whole pass would do to it, and what lies below depends only on
  // its size.
  if (root.HasOwner() && root.Owner().GetComponent<Canvas>()) {
    const Vector2 size = root.size_;
    PlaceCanvasRoot(root);
    if (!(root.size_ == size))
      return false;
  }
  if (runtime)
    root.checkedFrame_ = runtime->FrameIndex();
  return true;
}

void LayoutEngine::UpdateTree(LayoutRect& root, IncludeInactive include) {
  Runtime* runtime = root.HasOwner() ? root.Owner().GetRuntime() : nullptr;
  root.treeDirty_ = false;
  root.computedHierarchy_ = runtime ? runtime->HierarchyVersion() : 0;
  root.checkedFrame_ = runtime ? runtime->FrameIndex() : 0;
  Pass pass{&root, ++root.passCount_, include};
  LayoutNode(root, Rect{}, pass);
}

void LayoutEngine::LayoutObject(SceneObject& object, const Rect& parentRect, const Pass& pass) {
  if (pass.include == IncludeInactive::kNo && !object.ActiveSelf())
    return;
  if (LayoutRect* rect = object.GetComponent<LayoutRect>()) {
    LayoutNode(*rect, parentRect, pass);
    return;
  }
  // An object without a rectangle between two rectangles: what lies below
  // it is laid out against a point at its origin.
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    LayoutObject(*object.Child(i), Rect{}, pass);
  }
}

void LayoutEngine::LayoutNode(LayoutRect& rect, const Rect& parentRect, const Pass& pass) {
  SceneObject& object = rect.Owner();
  Canvas* canvas = &rect == pass.root ? object.GetComponent<Canvas>() : nullptr;
  if (canvas) {
    PlaceCanvasRoot(rect);
  } else {
    Vector2 parentSize = parentRect.Size();
    rect.parentSize_ = parentSize;
    Vector2 size = rect.SizeFor(parentSize);
    rect.size_ = size;
    if (ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>()) {
      Vector2 stretch = Vector2::Scale(parentSize, rect.anchorMax_ - rect.anchorMin_);
      for (int axis = 0; axis < 2; ++axis) {
        if (!fitter->Fits(axis))
          continue;
        float preferred = PreferredSize(rect, axis);
        rect.sizeDelta_[axis] = preferred - stretch[axis];
        size[axis] = preferred;
        rect.size_ = size;
      }
    }
    rect.Place(parentRect);
  }
  rect.computedRoot_ = pass.root;
  rect.computedPass_ = pass.number;
  if (LayoutGroup* group = object.GetComponent<LayoutGroup>())
    group->Arrange(rect);
  Rect own = rect.ComputedRect();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    LayoutObject(*object.Child(i), own, pass);
  }
}

void LayoutEngine::PlaceCanvasRoot(LayoutRect& rect) {
  const Canvas& canvas = *rect.Owner().GetComponent<Canvas>();
  CanvasPlacement placement = canvas.Placement();
  rect.anchorMin_ = {0.5f, 0.5f};
  rect.anchorMax_ = {0.5f, 0.5f};
  rect.pivot_ = {0.5f, 0.5f};
  rect.sizeDelta_ = placement.size;
  rect.size_ = placement.size;
  rect.parentSize_ = {};
  rect.appliedReference_ = {};
  rect.placed_ = true;
  SceneObject& object = rect.Owner();
  object.SetWorldRotation(placement.rotation);
  object.SetLocalScale({placement.scale, placement.scale, placement.scale});
  object.SetWorldPosition(placement.position);
}

float LayoutEngine::PreferredSize(LayoutRect& rect, int axis) {
  SceneObject& object = rect.Owner();
  if (LayoutGroup* group = object.GetComponent<LayoutGroup>()) {
    return group->PreferredSize(rect, axis);
  }
  if (const Image* image = object.GetComponent<Image>(); image && image->GetSprite()) {
    return image->NativeSize()[axis];
  }
  return rect.size_[axis];
}

void LayoutEngine::Drive(LayoutRect& group, LayoutRect& child, Vector2 size, Vector2 offset) {
  child.anchorMin_ = {0, 1};
  child.anchorMax_ = {0, 1};
  child.sizeDelta_ = size;
  child.size_ = size;
  Vector2 anchored{offset.x + child.pivot_.x * size.x, -offset.y - (1 - child.pivot_.y) * size.y};
  child.PlaceAt(anchored, group.ComputedRect());
}

float LayoutEngine::LayoutSize(LayoutRect& group, LayoutRect& child, int axis) {
  const ContentSizeFitter* fitter = child.Owner().GetComponent<ContentSizeFitter>();
  if (fitter && fitter->Fits(axis))
    return PreferredSize(child, axis);
  return child.SizeFor(group.size_)[axis];
}

Vector2 LayoutEngine::CurrentSize(const LayoutRect& rect) {
  return rect.size_;
}

}  // namespace wardlux::engine
