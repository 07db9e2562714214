#pragma once
// What a UI pointer handler is told. Positions are screen pixels from the
// lower-left corner. The press camera is the camera of the canvas that
// received the press (none for a canvas drawn in screen pixels); converting
// positions into a rectangle's local space with it gives points under the
// finger. The pointers are valid only during the call.

#include "engine/core/math/vector2.h"

namespace wardlux::engine {

class Camera;
class SceneObject;

struct PointerEvent {
  Vector2 position;
  Vector2 pressPosition;
  // Movement since the previous event of this press.
  Vector2 delta;
  // Wheel movement for scroll events: y positive away from the user.
  Vector2 scrollDelta;
  Camera* pressCamera = nullptr;
  // The object whose graphic was pressed, and the one whose graphic is under
  // the pointer: set for presses, releases and wheel turns, none for moves
  // (a drag does not look for what lies under the pointer).
  SceneObject* pressObject = nullptr;
  SceneObject* hoverObject = nullptr;
  bool dragging = false;
};

}  // namespace wardlux::engine
