/*
 * Reports the screen size held by the runtime's DeviceProfile service, converted to floats.
 */
#include "engine/ui/screen_size.h"

#include "engine/core/runtime.h"
#include "engine/device/device_profile.h"

namespace wardlux::engine {

Vector2 ScreenSize(Runtime* runtime) {
  const DeviceProfile* profile = runtime ? runtime->Services().Find<DeviceProfile>() : nullptr;
  // Used for a null runtime or missing profile; declared out here to outlive the pointer.
  DeviceProfile fallback;
  if (!profile)
    profile = &fallback;
  return {static_cast<float>(profile->screenWidth), static_cast<float>(profile->screenHeight)};
}

}  // namespace wardlux::engine
