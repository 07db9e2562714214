#include "app/services/short_vibration.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"
#include "platform/haptics/haptics.h"

namespace wardlux {

void TriggerShortVibrationOn(Runtime& runtime, UnsupportedPlatform otherwise) {
  const DeviceProfile* profile = runtime.Services().Find<DeviceProfile>();
  RuntimePlatform platform = profile ? profile->platform : RuntimePlatform::kOther;
  Haptics* haptics = runtime.Services().Find<Haptics>();
  if (platform == RuntimePlatform::kAndroid) {
    if (haptics)
      haptics->HeavyImpact();
  } else if (platform == RuntimePlatform::kIPhone) {
    if (haptics)
      haptics->MediumImpact();
  } else if (otherwise == UnsupportedPlatform::kWarn) {
    runtime.GetLog().Warning("Vibration is not supported on this platform.");
  }
}

}  // namespace wardlux
