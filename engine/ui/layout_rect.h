#pragma once
// The layout rectangle of a UI object. Its placement follows anchors in the
// parent's rectangle:
//
//   anchorMin, anchorMax  the corners of the anchor box, as fractions of the
//                         parent rectangle ((0, 0) its lower-left, (1, 1) its
//                         upper-right); equal anchors pin the rectangle to one
//                         point, different ones stretch it with the parent;
//   pivot                 the point of the rectangle itself that its position
//                         names, as a fraction of its own size;
//   sizeDelta             the size minus the anchor box, so a rectangle
//                         anchored at one point is exactly sizeDelta in size;
//   anchoredPosition      the pivot's offset from the anchor reference point
//                         (the point of the anchor box at the pivot's
//                         fractions).
//
// The object's local position (relative to the parent's pivot) and
// anchoredPosition describe the same placement, and either may be set: moving
// the object moves anchoredPosition with it, and when the parent's size or
// the anchors change, the local position follows so that anchoredPosition
// stays. Rotation (about the screen normal z) and scale are the object's
// transform.
//
// Until a rectangle is first laid out (when it is made in a live scene, or
// when a size or position of it is read), anchoredPosition is what counts, so
// scenes author placements that way; from then on its object's local
// position may also be set directly.
//
// Sizes and positions are worked out by the layout pass (anchors, layout
// groups, size fitters) for the whole tree of rectangles at once. Reading
// any size or position brings the tree up to date first when something may
// have changed: a setter of a rectangle, group, fitter or canvas, a picture
// of another size, a rectangle that was made, started or destroyed, and,
// looked at by the first read of a frame, an object made, moved to another
// parent, shown, hidden or destroyed, or a root canvas whose screen changed
// size. Nothing else is laid out again. Code that reads sizes right after
// showing, hiding or moving objects in the same frame calls
// MarkLayoutDirty() first; the frame's own pass before drawing sees them.

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace wardlux::engine {

class LayoutEngine;

class LayoutRect final : public ComponentOf<LayoutRect> {
 public:
  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  // Layout groups and size fitters drive sizeDelta, so reading it is a
  // layout read.
  Vector2 SizeDelta() const;
  void SetSizeDelta(Vector2 sizeDelta);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // The current size in the rectangle's own units.
  Vector2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // Sets sizeDelta so that the size becomes `size` with the current anchors.
  void SetSize(Vector2 size);
  // The rectangle in its own space: its lower-left corner relative to the
  // pivot, and its size.
  wardlux::engine::Rect Rect() const;

  // The object's transform, for convenience.
  Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 position);
  // Rotation about z in degrees; setting it replaces the whole rotation.
  float LocalRotationZ() const;
  void SetLocalRotationZ(float degrees);
  Vector3 LocalScale() const;
  void SetLocalScale(Vector3 scale);

  Matrix4x4 LocalToWorldMatrix() const;
  // The world position of the pivot.
  Vector3 WorldPosition() const;
  // The rotation about the world z axis in degrees, 0 to below 360.
  float WorldRotationZ() const;
  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<Vector3, 4> WorldCorners() const;
  // The same corners for `world`, the object's world matrix, as the last
  // layout pass left the rectangle: for a walk over a tree just laid out
  // that carries the world matrices down as it goes, rather than asking
  // every object for the whole chain above it.
  std::array<Vector3, 4> CornersIn(const Matrix4x4& world) const;
  // The size as the last layout pass left it, for the same kind of walk:
  // Size() without the check that the tree is up to date.
  Vector2 LaidOutSize() const { return size_; }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // The rectangle of the parent object, or none.
  LayoutRect* ParentRect() const;

  void MarkLayoutDirty();
  // How many layout passes there have been over the tree this rectangle is
  // the root of: a count that stays as it is while no size or anchor
  // position below it changes.
  std::uint64_t LayoutPasses() const { return passCount_; }
  // Brings the tree this rectangle belongs to up to date now.
  void UpdateLayout() const;

 protected:
  void OnCreate() override;
  void OnStart() override { MarkLayoutDirty(); }
  void OnEnd() override;

 private:
  friend class LayoutEngine;

  // The topmost rectangle above or at this one: the root of its tree.
  LayoutRect* TreeRoot() const;
  void EnsureLayout() const;
  Vector2 SizeFor(Vector2 parentSize) const;
  Vector2 ReferenceIn(const wardlux::engine::Rect& parentRect) const;
  // Moves the object so that anchoredPosition is kept against `parentRect`.
  void Place(const wardlux::engine::Rect& parentRect);
  // Moves the object so that anchoredPosition becomes `anchored`.
  void PlaceAt(Vector2 anchored, const wardlux::engine::Rect& parentRect);
  wardlux::engine::Rect ComputedRect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
  }

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  // Until the rectangle is first placed, anchoredPosition is kept here.
  Vector2 pendingAnchored_;
  bool placed_ = false;
  // The anchor reference point that the object's local position includes.
  Vector2 appliedReference_;

  // Results of the last layout pass.
  Vector2 size_{100, 100};
  Vector2 parentSize_;
  const LayoutRect* computedRoot_ = nullptr;
  std::uint64_t computedPass_ = 0;

  // Kept on the root of a tree.
  bool treeDirty_ = true;
  std::uint64_t passCount_ = 0;
  // The runtime's hierarchy version when the tree was last laid out.
  std::uint64_t computedHierarchy_ = 0;
  // The frame in which what no setter reports was last looked at.
  std::uint64_t checkedFrame_ = ~std::uint64_t{0};
};

}  // namespace wardlux::engine
