#include "app/shell/spinner.h"

#include "engine/core/frame_clock.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

void Spinner::OnFrame() {
  Owner().Rotate({0, 0, 1}, -degreesPerSecond * static_cast<float>(Clock().DeltaTime()));
}

}  // namespace wardlux::app
