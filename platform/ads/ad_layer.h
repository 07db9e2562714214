#pragma once
// The scene objects ads are drawn with: a root canvas in screen pixels that
// survives scene changes and draws above the app's canvases, and the plain
// rectangles inside it. Ads are ordinary widgets, so the automation dump
// lists them by path and the scene driver can tap them like any other.

#include <string>

#include "engine/core/math/vector2.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::platform {

// Sorting orders above anything the app authors: the overlay goes over the
// banner.
inline constexpr int kBannerSortingOrder = 30000;
inline constexpr int kOverlaySortingOrder = 31000;

// A root object `name` with a screen-pixel canvas covering the screen.
engine::SceneObject& MakeAdLayer(engine::Runtime& runtime, std::string name, int sortingOrder);

// A child rectangle between the anchors, offset and sized by `sizeDelta`
// around `position` as the pivot sits.
struct AdRectPlacement {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 position;
  engine::Vector2 sizeDelta;
};
// Covering the whole parent.
inline AdRectPlacement FillParent() {
  AdRectPlacement fill;
  fill.anchorMin = {0, 0};
  fill.anchorMax = {1, 1};
  return fill;
}
engine::LayoutRect& AddAdRect(engine::SceneObject& parent, std::string name,
                              const AdRectPlacement& placement);

// Hides `object` at once, so that paths stop finding it and it is no longer
// drawn or pressed, and destroys it at the end of the frame.
void RemoveAdObject(engine::Runtime& runtime, engine::SceneObject& object);

}  // namespace wardlux::platform
