#pragma once
// Runs the steps of every started task: once per frame it resumes each task
// whose wait is over, at most one step per task, in the order the tasks were
// started. Tasks started during a pass wait for the next one (their first
// step has already run).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/frame_demand.h"
#include "engine/core/main_thread_check.h"
#include "engine/core/task.h"

namespace wardlux::engine {

class Component;
class Log;
struct ObjectLife;

struct TaskState {
  Task::Handle coroutine;
  TaskStatus status = TaskStatus::kRunning;
  // The owning component's life: once it reads as none the task ends.
  std::shared_ptr<ObjectLife> ownerLife;
  const Component* owner = nullptr;
  bool resuming = false;
  bool stopRequested = false;
  // The armed form of the current wait.
  TaskWait wait;
  double readyAt = 0;
  std::uint64_t readyFrame = 0;

  void DestroyCoroutine();
};

class TaskScheduler {
 public:
  // Steps run under `mainThread`'s check when one is given.
  explicit TaskScheduler(Log& log, const MainThreadCheck* mainThread = nullptr)
      : log_(log), mainThread_(mainThread) {}
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Takes a task whose first step has run, on behalf of `owner` (may be
  // none for tasks that belong to no component).
  TaskHandle Start(Task task, const Component* owner, double now, std::uint64_t frame);
  // One pass: resumes every task whose wait is over; how many steps ran.
  std::size_t Step(double now, std::uint64_t frame);
  // Ends every task that `owner` started.
  void StopOwnedBy(const Component* owner);
  void StopAll();

  std::size_t RunningCount() const;
  // What the waits ask of the frames to come: the next one for a task
  // that waits a frame, a time for one that waits seconds. A wait on a
  // condition or on another task asks nothing: what it waits for happens in
  // a frame that changed something, and the frame after that looks again.
  FrameDemand Demand() const;

 private:
  void Arm(TaskState& state, double now, std::uint64_t frame);
  bool Ready(const TaskState& state, double now, std::uint64_t frame) const;
  // After a step: records the outcome and arms the next wait.
  void AfterStep(TaskState& state, double now, std::uint64_t frame);

  Log& log_;
  const MainThreadCheck* mainThread_;
  std::vector<std::shared_ptr<TaskState>> tasks_;
};

}  // namespace wardlux::engine
