#pragma once
// A second vibration component that the catalog screen holds: the same short
// vibration as the audio manager's, with a warning where the platform has
// none.

#include "engine/core/component.h"

namespace wardlux {

class VibrationController : public ComponentOf<VibrationController> {
 public:
  void TriggerShortVibration();
};

}  // namespace wardlux
