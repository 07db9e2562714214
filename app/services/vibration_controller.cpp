#include "app/services/vibration_controller.h"

#include "app/services/short_vibration.h"

namespace wardlux {

void VibrationController::TriggerShortVibration() {
  TriggerShortVibrationOn(GetRuntime(), UnsupportedPlatform::kWarn);
}

}  // namespace wardlux
