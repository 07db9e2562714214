#include "app/shell/safe_area.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/device/device_profile.h"

namespace wardlux::app {

void SafeArea::OnCreate() {
  panelRect = Owner().GetComponent<engine::LayoutRect>();
  const engine::DeviceProfile* profile = GetRuntime().Services().Find<engine::DeviceProfile>();
  if (!panelRect || !profile)
    return;
  const engine::Rect& area = profile->safeArea;
  float width = static_cast<float>(profile->screenWidth);
  float height = static_cast<float>(profile->screenHeight);
  engine::Vector2 anchorMin{area.x / width, 0};
  engine::Vector2 anchorMax{(area.x + area.width) / width, (area.y + area.height) / height};
  panelRect->SetAnchors(anchorMin, anchorMax);
}

}  // namespace wardlux::app
