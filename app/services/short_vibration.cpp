/*
 * Picks the impact by platform and sends it to the haptics service, if there is one.
 */
#include "app/services/short_vibration.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "platform/haptics/haptics.h"

namespace wardlux::app {

void TriggerShortVibrationOn(engine::Runtime& runtime, UnsupportedPlatform otherwise) {
  const engine::DeviceProfile* profile = runtime.Services().Find<engine::DeviceProfile>();
  // Without a device profile the platform counts as other, so no impact is tried and only the
  // warning choice matters.
  engine::RuntimePlatform platform = profile ? profile->platform : engine::RuntimePlatform::kOther;
  platform::Haptics* haptics = runtime.Services().Find<platform::Haptics>();
  if (platform == engine::RuntimePlatform::kAndroid) {
    if (haptics)
      haptics->HeavyImpact();
  } else if (platform == engine::RuntimePlatform::kIPhone) {
    // A phone without a haptics service stays silent even under kWarn, which covers other
    // platforms only.
    if (haptics)
      haptics->MediumImpact();
  } else if (otherwise == UnsupportedPlatform::kWarn) {
    runtime.GetLog().Warning("Vibration is not supported on this platform.");
  }
}

}  // namespace wardlux::app
