#pragma once
// Where scene objects are on the screen, for the automation driver: the
// bounding box of an object's layout rectangle in screen pixels, and the
// point a finger would press to hit its centre. Both are in the engine's
// screen space (pixels from the lower-left corner); the driver converts to
// and from screenshot coordinates (from the top-left corner) at its edges.

#include <optional>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"

namespace wardlux::engine {

class SceneObject;

// The box around the four screen corners of the object's layout rectangle,
// projected through its canvas's camera when it is drawn through one;
// none when the object has no layout rectangle.
std::optional<Rect> ScreenBounds(const SceneObject& object);

// The screen point of the centre of the object's layout rectangle.
std::optional<Vector2> ScreenCentre(const SceneObject& object);

// Between the engine's screen space and screenshot coordinates on a screen
// `screenHeight` pixels tall; the conversion is its own inverse.
constexpr Vector2 FlipVertically(Vector2 point, float screenHeight) {
  return {point.x, screenHeight - point.y};
}

}  // namespace wardlux::engine
