#pragma once
// A second vibration component that the catalog screen holds: the same short
// vibration as the audio manager's, with a warning where the platform has
// none.

#include "engine/core/component.h"

namespace wardlux::app {

class VibrationController : public engine::ComponentOf<VibrationController> {
 public:
  void TriggerShortVibration();
};

}  // namespace wardlux::app
