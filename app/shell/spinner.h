#pragma once
// Turns its object steadily, for the loading animations.

#include "engine/core/component.h"

namespace wardlux::app {

class Spinner : public engine::ComponentOf<Spinner> {
 public:
  // Degrees per second; positive turns clockwise on screen.
  float degreesPerSecond = 300;

 protected:
  void OnFrame() override;
};

}  // namespace wardlux::app
