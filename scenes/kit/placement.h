#pragma once
// Where a rectangle sits in its parent, in the terms the layout uses:
// anchors, pivot, anchored position and size delta. The helpers cover the
// placements the screens use most.

#include "engine/core/math/vector2.h"
#include "engine/ui/padding.h"

namespace wardlux::scenes {

struct Placement {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 position{0, 0};
  engine::Vector2 sizeDelta{100, 100};

  // Fills the parent, less the insets.
  static Placement Fill(engine::Padding insets = {}) {
    Placement p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    p.sizeDelta = {-(insets.left + insets.right), -(insets.top + insets.bottom)};
    p.position = {(insets.left - insets.right) * 0.5f, (insets.bottom - insets.top) * 0.5f};
    return p;
  }
  // A rectangle of `size` whose pivot sits at `anchor` of the parent, moved
  // by `offset`.
  static Placement At(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset = {},
                      engine::Vector2 pivot = {-1, -1}) {
    Placement p;
    p.anchorMin = anchor;
    p.anchorMax = anchor;
    p.pivot = pivot.x < 0 ? anchor : pivot;
    p.position = offset;
    p.sizeDelta = size;
    return p;
  }
  // A full-width band of `height` hanging from the parent's top, `top` below it.
  static Placement TopBand(float height, float top = 0) {
    Placement p;
    p.anchorMin = {0, 1};
    p.anchorMax = {1, 1};
    p.pivot = {0.5f, 1};
    p.position = {0, -top};
    p.sizeDelta = {0, height};
    return p;
  }
  // A full-width band of `height` standing on the parent's bottom.
  static Placement BottomBand(float height, float bottom = 0) {
    Placement p;
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 0};
    p.pivot = {0.5f, 0};
    p.position = {0, bottom};
    p.sizeDelta = {0, height};
    return p;
  }
  // Fills the parent below a band of `top` and above a band of `bottom`.
  static Placement Between(float top, float bottom, float sides = 0) {
    return Fill({sides, sides, top, bottom});
  }
};

}  // namespace wardlux::scenes
