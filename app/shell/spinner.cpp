#include "app/shell/spinner.h"

#include "engine/core/frame_clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

void Spinner::OnFrame() {
  Owner().Rotate({0, 0, 1}, -degreesPerSecond * static_cast<float>(Clock().DeltaTime()));
  // It turns on every frame it is shown.
  GetRuntime().NoteChange();
}

}  // namespace wardlux::app
