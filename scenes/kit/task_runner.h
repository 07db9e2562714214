#pragma once
// The shared task runner, as a root of its own in every scene: whichever
// scene opens first provides the one that is kept, and the copies of the
// scenes opened later remove themselves.

#include "engine/core/scene.h"

namespace wardlux::scenes {

void AddTaskRunner(engine::Scene& scene);

}  // namespace wardlux::scenes
