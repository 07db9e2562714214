#pragma once
// Whether a paged list is scrolled near its end, which is when the catalog
// and the favourites build their next page: the content container's bottom
// (its world y minus half its own height) at or below the main camera's
// world y of the lower-left screen corner, at near-clip depth, plus the
// screen's `margin`. The height is in the container's own units and is
// combined with world units as it comes, as the screens always have. With
// no main camera, or where either side is not a number, the end is not near.

#include "engine/core/runtime.h"
#include "engine/ui/layout_rect.h"

namespace wardlux::app {

bool IsListNearEnd(engine::Runtime& runtime, const engine::LayoutRect& container, float margin);

}  // namespace wardlux::app
