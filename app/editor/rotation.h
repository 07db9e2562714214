#pragma once
// Turns a 3D object about the vertical axis: on a device with a gyroscope
// it faces where the phone faces (the attitude's turn about the vertical
// alone) and ignores the pointer; without one, a drag anywhere on the
// screen turns it by `sensitivity` degrees per pixel moved sideways per
// second of frame time.

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"

namespace wardlux::app {

class Rotation : public engine::ComponentOf<Rotation> {
 public:
  // Configured: degrees per screen pixel per second of frame time.
  float sensitivity = 10;

  bool isDragging = false;
  engine::Vector2 lastMousePosition;

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace wardlux::app
