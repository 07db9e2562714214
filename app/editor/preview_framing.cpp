#include "app/editor/preview_framing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math/quaternion.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_conversions.h"

namespace wardlux::app {

void PreviewFraming::Frame() {
  engine::Camera* placed = camera.Get();
  engine::LayoutRect* area = previewArea.Get();
  if (!placed || !area || placed->GetProjection() != engine::Projection::kPerspective)
    return;
  // The area's box on screen, in pixels from the lower-left corner.
  float left = 0, right = 0, bottom = 0, top = 0;
  bool first = true;
  for (const engine::Vector3& corner : area->WorldCorners()) {
    const engine::Vector2 p = engine::WorldToScreenPoint(interfaceCamera.Get(), corner);
    left = first ? p.x : std::min(left, p.x);
    right = first ? p.x : std::max(right, p.x);
    bottom = first ? p.y : std::min(bottom, p.y);
    top = first ? p.y : std::max(top, p.y);
    first = false;
  }
  const engine::Vector2 screen = placed->PixelSize();
  if (!(right > left) || !(top > bottom) || !(screen.x > 0) || !(screen.y > 0) ||
      !(halfExtent.x > 0) || !(halfExtent.y > 0)) {
    return;
  }
  const float pixelsPerUnit =
      std::min((right - left) * 0.5f / halfExtent.x, (top - bottom) * 0.5f / halfExtent.y);
  const float tanHalf =
      std::tan(placed->FieldOfView() * (std::numbers::pi_v<float> / 180.0f) * 0.5f);
  // At this distance a unit near the middle of the view spans
  // `pixelsPerUnit` pixels.
  const float distance = screen.y * 0.5f / (pixelsPerUnit * tanHalf);
  const float ndcX = (left + right) / screen.x - 1;
  const float ndcY = (bottom + top) / screen.y - 1;
  // The target in the camera's own space, where it projects onto the
  // area's centre; the camera then stands that far from it, turned.
  const engine::Vector3 seen{ndcX * tanHalf * placed->Aspect() * distance,
                             ndcY * tanHalf * distance, distance};
  const engine::Quaternion turn = engine::Quaternion::Euler(pitch, 0, 0);
  placed->Owner().SetWorldRotation(turn);
  placed->Owner().SetWorldPosition(target - turn * seen);
}

}  // namespace wardlux::app
