#include "engine/ui/layout_rect.h"

#include "engine/core/math/quaternion.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_engine.h"

namespace wardlux::engine {

namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

void LayoutRect::SetAnchorMin(Vector2 anchor) {
  CheckMainThread("LayoutRect::SetAnchorMin");
  anchorMin_ = anchor;
  MarkLayoutDirty();
}

void LayoutRect::SetAnchorMax(Vector2 anchor) {
  CheckMainThread("LayoutRect::SetAnchorMax");
  anchorMax_ = anchor;
  MarkLayoutDirty();
}

void LayoutRect::SetAnchors(Vector2 min, Vector2 max) {
  CheckMainThread("LayoutRect::SetAnchors");
  anchorMin_ = min;
  anchorMax_ = max;
  MarkLayoutDirty();
}

void LayoutRect::SetPivot(Vector2 pivot) {
  CheckMainThread("LayoutRect::SetPivot");
  pivot_ = pivot;
  MarkLayoutDirty();
}

Vector2 LayoutRect::SizeDelta() const {
  EnsureLayout();
  return sizeDelta_;
}

void LayoutRect::SetSizeDelta(Vector2 sizeDelta) {
  CheckMainThread("LayoutRect::SetSizeDelta");
  sizeDelta_ = sizeDelta;
  MarkLayoutDirty();
}

Vector2 LayoutRect::AnchoredPosition() const {
  EnsureLayout();
  if (!placed_)
    return pendingAnchored_;
  return Owner().LocalPosition().XY() - appliedReference_;
}

void LayoutRect::SetAnchoredPosition(Vector2 position) {
  CheckMainThread("LayoutRect::SetAnchoredPosition");
  // The local position keeps the reference it was last placed against; if
  // that reference is out of date, the next layout pass moves the object by
  // the difference, which keeps this anchoredPosition. So no layout is needed
  // here, and scrolling a list stays cheap.
  if (!placed_ || !HasOwner()) {
    pendingAnchored_ = position;
    MarkLayoutDirty();
    return;
  }
  Vector3 local = Owner().LocalPosition();
  Vector2 target = appliedReference_ + position;
  Owner().SetLocalPosition({target.x, target.y, local.z});
}

Vector2 LayoutRect::Size() const {
  EnsureLayout();
  return size_;
}

void LayoutRect::SetSize(Vector2 size) {
  CheckMainThread("LayoutRect::SetSize");
  EnsureLayout();
  Vector2 stretch = Vector2::Scale(parentSize_, anchorMax_ - anchorMin_);
  SetSizeDelta(size - stretch);
}

wardlux::engine::Rect LayoutRect::Rect() const {
  EnsureLayout();
  return ComputedRect();
}

Vector3 LayoutRect::LocalPosition() const {
  EnsureLayout();
  return Owner().LocalPosition();
}

void LayoutRect::SetLocalPosition(Vector3 position) {
  CheckMainThread("LayoutRect::SetLocalPosition");
  // Placed first, so that the first placement does not move the object back
  // to its anchoredPosition afterwards.
  if (!placed_)
    EnsureLayout();
  Owner().SetLocalPosition(position);
}

float LayoutRect::LocalRotationZ() const {
  return Owner().LocalRotation().EulerAngles().z;
}

void LayoutRect::SetLocalRotationZ(float degrees) {
  CheckMainThread("LayoutRect::SetLocalRotationZ");
  Owner().SetLocalRotation(Quaternion::AngleAxis(degrees, {0, 0, 1}));
}

Vector3 LayoutRect::LocalScale() const {
  return Owner().LocalScale();
}

void LayoutRect::SetLocalScale(Vector3 scale) {
  CheckMainThread("LayoutRect::SetLocalScale");
  Owner().SetLocalScale(scale);
}

Matrix4x4 LayoutRect::LocalToWorldMatrix() const {
  EnsureLayout();
  return Owner().WorldMatrix();
}

Vector3 LayoutRect::WorldPosition() const {
  EnsureLayout();
  return Owner().WorldPosition();
}

float LayoutRect::WorldRotationZ() const {
  EnsureLayout();
  return NormalizeDegrees(Owner().WorldRotation().EulerAngles().z);
}

std::array<Vector3, 4> LayoutRect::WorldCorners() const {
  EnsureLayout();
  return CornersIn(Owner().WorldMatrix());
}

std::array<Vector3, 4> LayoutRect::CornersIn(const Matrix4x4& world) const {
  wardlux::engine::Rect r = ComputedRect();
  return {world.MultiplyPoint({r.x, r.y, 0}), world.MultiplyPoint({r.x, r.YMax(), 0}),
          world.MultiplyPoint({r.XMax(), r.YMax(), 0}), world.MultiplyPoint({r.XMax(), r.y, 0})};
}

Vector3 LayoutRect::TransformPoint(Vector3 local) const {
  return LocalToWorldMatrix().MultiplyPoint(local);
}

Vector3 LayoutRect::InverseTransformPoint(Vector3 world) const {
  return LocalToWorldMatrix().Inverse().MultiplyPoint(world);
}

LayoutRect* LayoutRect::ParentRect() const {
  SceneObject* parent = HasOwner() ? Owner().Parent() : nullptr;
  return parent ? parent->GetComponent<LayoutRect>() : nullptr;
}

LayoutRect* LayoutRect::TreeRoot() const {
  // The engine only hands out rectangles of live or authored objects, which
  // are never const themselves; the layout pass updates them in place.
  auto* root = const_cast<LayoutRect*>(this);
  if (!HasOwner())
    return root;
  for (SceneObject* up = Owner().Parent(); up; up = up->Parent()) {
    if (LayoutRect* rect = up->GetComponent<LayoutRect>())
      root = rect;
  }
  return root;
}

void LayoutRect::MarkLayoutDirty() {
  TreeRoot()->treeDirty_ = true;
}

void LayoutRect::OnCreate() {
  MarkLayoutDirty();
  // Placed at once, so that code that moves the new object (a copy just made
  // from a template) moves it from where its anchors put it. The first
  // rectangle of a scene places its whole tree; the others find themselves
  // placed already.
  if (!placed_)
    EnsureLayout();
}

void LayoutRect::OnEnd() {
  if (LayoutRect* parent = ParentRect())
    parent->MarkLayoutDirty();
}

void LayoutRect::EnsureLayout() const {
  if (!HasOwner())
    return;
  LayoutRect* root = TreeRoot();
  if (computedRoot_ != root || computedPass_ != root->passCount_ ||
      !LayoutEngine::IsLaidOut(*root, LayoutEngine::CanvasCheck::kOncePerFrame)) {
    LayoutEngine::UpdateTree(*root, IncludeInactive::kYes);
  }
}

void LayoutRect::UpdateLayout() const {
  if (HasOwner())
    LayoutEngine::UpdateTree(*TreeRoot(), IncludeInactive::kYes);
}

Vector2 LayoutRect::SizeFor(Vector2 parentSize) const {
  return Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

Vector2 LayoutRect::ReferenceIn(const wardlux::engine::Rect& parentRect) const {
  return parentRect.Min() + Vector2::Scale(parentRect.Size(), Lerp(anchorMin_, anchorMax_, pivot_));
}

void LayoutRect::Place(const wardlux::engine::Rect& parentRect) {
  if (!placed_) {
    PlaceAt(pendingAnchored_, parentRect);
    return;
  }
  Vector2 reference = ReferenceIn(parentRect);
  if (reference == appliedReference_)
    return;
  Vector3 local = Owner().LocalPosition();
  Vector2 moved = local.XY() + (reference - appliedReference_);
  Owner().SetLocalPosition({moved.x, moved.y, local.z});
  appliedReference_ = reference;
}

void LayoutRect::PlaceAt(Vector2 anchored, const wardlux::engine::Rect& parentRect) {
  Vector2 reference = ReferenceIn(parentRect);
  Vector3 local = Owner().LocalPosition();
  Vector2 target = reference + anchored;
  Owner().SetLocalPosition({target.x, target.y, local.z});
  appliedReference_ = reference;
  placed_ = true;
}

}  // namespace wardlux::engine
