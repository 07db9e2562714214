/*
 * Compares a container's bottom with the bottom of the main camera's view to decide whether more
 * rows are due.
 */
#include "app/shell/list_near_end.h"

#include <cmath>

#include "engine/ui/camera.h"

namespace wardlux::app {

bool IsListNearEnd(engine::Runtime& runtime, const engine::LayoutRect& container, float margin) {
  const engine::Camera* camera = engine::Camera::Main(runtime);
  if (!camera)
    return false;
  // A world y of 100 and a height of 600 give a bottom of -200.
  const float bottom = container.WorldPosition().y + container.Height() * -0.5f;
  const float screenBottom =
      camera->ScreenToWorldPoint(engine::Vector3{0, 0, camera->NearClipPlane()}).y;
  const float limit = screenBottom + margin;
  if (std::isnan(bottom) || std::isnan(limit))
    return false;
  return bottom <= limit;
}

}  // namespace wardlux::app
