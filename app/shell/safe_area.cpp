/*
 * Turns the device's safe area into anchor fractions of the screen, at creation and again whenever
 * the version of the reserved insets has changed.
 */
#include "app/shell/safe_area.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/device/device_profile.h"
#include "engine/device/reserved_insets.h"

namespace wardlux::app {

void SafeArea::OnCreate() {
  panelRect = Owner().GetComponent<engine::LayoutRect>();
  Apply();
}

void SafeArea::OnFrame() {
  const engine::ReservedInsets* insets = GetRuntime().Services().Find<engine::ReservedInsets>();
  if (insets && insets->Version() != appliedVersion_)
    Apply();
}

void SafeArea::Apply() {
  const engine::DeviceProfile* profile = GetRuntime().Services().Find<engine::DeviceProfile>();
  if (!panelRect || !profile)
    return;
  const engine::ReservedInsets* insets = GetRuntime().Services().Find<engine::ReservedInsets>();
  const engine::Rect& area = profile->safeArea;
  float width = static_cast<float>(profile->screenWidth);
  float height = static_cast<float>(profile->screenHeight);
  float bottom = 0;
  if (insets) {
    appliedVersion_ = insets->Version();
    // The clamp stops the strip at the top of the safe area, so a tall one cannot push the lower
    // anchor past the upper.
    bottom = std::clamp(insets->Bottom(), 0.0f, area.y + area.height);
  }
  // On a screen 2000 high, a strip of 100 puts the lower anchor at 0.05.
  engine::Vector2 anchorMin{area.x / width, bottom / height};
  engine::Vector2 anchorMax{(area.x + area.width) / width, (area.y + area.height) / height};
  panelRect->SetAnchors(anchorMin, anchorMax);
}

}  // namespace wardlux::app
