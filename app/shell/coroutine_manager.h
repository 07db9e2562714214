#pragma once
// The shared task runner: one component that survives scene changes and
// runs resumable tasks for whoever asks, keeping a handle to the task it
// started last so that task can be stopped. The first one created is kept
// for the life of the app; every later one, in whatever scene it comes,
// removes its own object at creation.
//
// The kept runner is reached through Shared(): the scenes each carry one,
// so that whichever opens first provides it, and a component that wants a
// task to outlive its screen (a download whose result is stored) hands it
// to the runner instead of starting it itself.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace wardlux::app {

class CoroutineManager : public engine::ComponentOf<CoroutineManager> {
 public:
  CoroutineManager();

  // Starts `task` on this component; it runs step by step until it
  // finishes, or until this component's object is destroyed. A task
  // started earlier keeps running; only the handle moves to the new one.
  engine::TaskHandle RunCoroutine(engine::Task task);
  // Stops the task started last, if it has not been stopped already.
  void StopCurrentCoroutine();

  // The runner that is kept, or none before the first one is created.
  static CoroutineManager* Shared() { return instance.Get(); }
  const engine::TaskHandle& CurrentTask() const { return currentTask; }

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<CoroutineManager> instance;
  engine::TaskHandle currentTask;
};

}  // namespace wardlux::app
