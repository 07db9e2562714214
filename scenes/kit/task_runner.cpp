/*
 * Puts the coroutine manager on a scene root that holds nothing else.
 */
#include "scenes/kit/task_runner.h"

#include "app/shell/coroutine_manager.h"

namespace wardlux::scenes {

void AddTaskRunner(engine::Scene& scene) {
  scene.CreateRoot("TaskRunner").AddComponent<app::CoroutineManager>();
}

}  // namespace wardlux::scenes
