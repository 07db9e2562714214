#pragma once
// The screen size in pixels, as the device profile service gives it. Code
// that runs before its scene is live (or in a runtime without a profile) gets
// the profile's default size, so layouts can be authored off line.

#include "engine/core/math/vector2.h"

namespace wardlux::engine {

class Runtime;

Vector2 ScreenSize(Runtime* runtime);

}  // namespace wardlux::engine
