#include "app/editor/rotation.h"

#include "engine/core/frame_clock.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/device/input.h"

namespace wardlux::app {

void Rotation::OnStart() {
  engine::Input* input = GetRuntime().Services().Find<engine::Input>();
  if (input && input->HasGyroscope())
    input->EnableGyroscope();
}

void Rotation::OnFrame() {
  const engine::Input* input = GetRuntime().Services().Find<engine::Input>();
  if (!input)
    return;
  if (input->HasGyroscope()) {
    const engine::Vector3 angles = input->GyroAttitude().EulerAngles();
    Owner().SetWorldRotation(engine::Quaternion::Euler(0, angles.y, 0));
    return;
  }
  if (input->PointerWentDown()) {
    isDragging = true;
    lastMousePosition = input->PointerPosition();
  } else if (input->PointerWentUp()) {
    isDragging = false;
  }
  if (isDragging) {
    const engine::Vector2 pointer = input->PointerPosition();
    const float degrees =
        (pointer.x - lastMousePosition.x) * sensitivity * static_cast<float>(Clock().DeltaTime());
    Owner().Rotate({0, 1, 0}, degrees, engine::Space::kSelf);
    lastMousePosition = pointer;
  }
  // A press and its release within one frame end the drag they began;
  // otherwise it would go on with no finger down, turning the model as the
  // mouse passes over it.
  if (input->PointerWentDown() && !input->PointerHeld())
    isDragging = false;
}

}  // namespace wardlux::app
