/*
 * Forwards to the shared vibration routine and asks for a warning on unsupported platforms.
 */
#include "app/services/vibration_controller.h"

#include "app/services/short_vibration.h"

namespace wardlux::app {

void VibrationController::TriggerShortVibration() {
  TriggerShortVibrationOn(GetRuntime(), UnsupportedPlatform::kWarn);
}

}  // namespace wardlux::app
