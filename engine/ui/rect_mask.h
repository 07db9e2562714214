#pragma once
// Clips everything below its object to its object's layout rectangle, both
// for drawing and for presses. A scroll view's viewport clips without one;
// a mask is for other clipped areas.

#include "engine/core/component.h"

namespace wardlux::engine {

class RectMask final : public ComponentOf<RectMask> {};

}  // namespace wardlux::engine
