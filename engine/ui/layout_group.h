#pragma once
// The common part of layout groups: components that place and size the
// active children (those with a LayoutRect) of their object inside its
// rectangle, and report the size they need, so that a ContentSizeFitter on
// the same object can grow it to fit. Children of a group are pinned to the
// group's upper-left corner; their anchors, sizeDelta and position belong to
// the group.
//
// Groups run in the layout pass; their setters mark the layout dirty.

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/math/alignment.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/padding.h"

namespace wardlux::engine {

class LayoutGroup : public ComponentBase<LayoutGroup> {
 public:
  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding padding);
  Alignment ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(Alignment alignment);

  // Called by the layout pass with the group's own rectangle, already sized.
  virtual void Arrange(LayoutRect& self) = 0;
  // The size along `axis` (0 for x, 1 for y) that the children need.
  virtual float PreferredSize(LayoutRect& self, int axis) = 0;

 protected:
  void OnCreate() override { MarkLayoutDirty(); }
  void MarkLayoutDirty();

  // Calls `visit` with the rectangle of every active child, in order.
  template <typename F>
  static void ForEachChild(LayoutRect& self, F visit) {
    SceneObject& object = self.Owner();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      SceneObject* child = object.Child(i);
      if (!child->ActiveSelf())
        continue;
      if (LayoutRect* rect = child->GetComponent<LayoutRect>())
        visit(*rect);
    }
  }
  // Pins `child` to the upper-left corner of `self` with the given size, its
  // own upper-left corner `offset` to the right of and below that corner.
  static void Place(LayoutRect& self, LayoutRect& child, Vector2 size, Vector2 offset);
  // The size of `child` along `axis` as the group counts it.
  static float ChildSize(LayoutRect& self, LayoutRect& child, int axis);
  // The group's own size as the running layout pass has set it.
  static Vector2 OwnSize(const LayoutRect& self);

 private:
  Padding padding_;
  Alignment childAlignment_ = Alignment::kUpperLeft;
};

}  // namespace wardlux::engine
