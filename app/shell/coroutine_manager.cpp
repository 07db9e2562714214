/*
 * Keeps a single runner across scenes and remembers the last task it started.
 */
#include "app/shell/coroutine_manager.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace wardlux::app {

CoroutineManager::CoroutineManager() {
  RegisterOperation("StopCurrentCoroutine", &CoroutineManager::StopCurrentCoroutine);
}

void CoroutineManager::OnCreate() {
  CoroutineManager* kept = instance.Get();
  // A duplicate leaves before touching the shared reference, so the first runner stays registered.
  if (kept && kept != this) {
    GetRuntime().Destroy(Owner());
    return;
  }
  instance = this;
  GetRuntime().MarkSurvivesSceneChanges(Owner());
}

engine::TaskHandle CoroutineManager::RunCoroutine(engine::Task task) {
  currentTask = StartTask(std::move(task));
  return currentTask;
}

void CoroutineManager::StopCurrentCoroutine() {
  if (!currentTask.IsValid())
    return;
  currentTask.Stop();
  // Clearing the handle makes a second stop return early.
  currentTask = engine::TaskHandle();
}

}  // namespace wardlux::app
