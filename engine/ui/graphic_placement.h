#pragma once
// Where a graphic lands in a frame: its layout rectangle's corners on the
// screen, the rectangle's size and pivot in its own units, and the clip
// area of the frame's draw list it is drawn inside.

#include "engine/core/math/vector2.h"
#include "engine/render/screen_quad.h"

namespace wardlux::engine {

struct GraphicPlacement {
  // Screen pixels from the lower-left corner.
  ScreenQuad quad;
  Vector2 localSize;
  Vector2 pivot;
  // An index into the draw list's clips, or -1.
  int clip = -1;
};

}  // namespace wardlux::engine
