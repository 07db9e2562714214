/*
 * Drives coroutine tasks through shared TaskState records. Start and Step both pass a state to
 * AfterStep once a step has run; it either ends the task and frees its coroutine frame or calls
 * Arm, which stores the wait that Ready tests in later passes. Handles and the task list share the
 * state, so a handle can still read the status after the frame is gone. A stopped task keeps its
 * list entry until Step erases it or StopAll clears the list.
 */
#include "engine/core/task_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace wardlux::engine {

TaskStatus TaskHandle::Status() const {
  return state_ ? state_->status : TaskStatus::kFinished;
}

void TaskHandle::Stop() {
  if (!state_ || state_->status != TaskStatus::kRunning)
    return;
  // Set before the frame is destroyed: destructors of the task's locals may call Stop again, and
  // the check above then returns at once.
  state_->status = TaskStatus::kStopped;
  if (state_->resuming) {
    // The task is stopping itself; its frame goes once the step returns.
    state_->stopRequested = true;
    return;
  }
  state_->DestroyCoroutine();
}

void TaskState::DestroyCoroutine() {
  if (coroutine) {
    // The member is cleared before destroy(), so code run by the frame's destructors finds no
    // coroutine here and cannot destroy it twice.
    Task::Handle h = coroutine;
    coroutine = {};
    h.destroy();
  }
  // Releases the task handle or condition the wait may hold, even while handles keep this state
  // alive.
  wait = std::monostate{};
}

TaskScheduler::~TaskScheduler() {
  StopAll();
}

TaskHandle TaskScheduler::Start(Task task, const Component* owner, double now,
                                std::uint64_t frame) {
  if (mainThread_)
    mainThread_->Check("a task step");
  auto state = std::make_shared<TaskState>();
  state->coroutine = task.Release();
  state->owner = owner;
  // The shared life record can be tested in later passes without dereferencing the owner pointer,
  // which is only compared.
  if (owner)
    state->ownerLife = owner->Life();
  if (!state->coroutine) {
    state->status = TaskStatus::kFinished;
    return TaskHandle(state);
  }
  // The first step is treated like any other, so a task that finished or threw in it never enters
  // the list.
  AfterStep(*state, now, frame);
  if (state->status == TaskStatus::kRunning)
    tasks_.push_back(state);
  return TaskHandle(state);
}

void TaskScheduler::AfterStep(TaskState& state, double now, std::uint64_t frame) {
  // Must precede the status check: a task that stopped itself already reads kStopped, and that
  // check would return with its frame still alive.
  if (state.stopRequested) {
    state.stopRequested = false;
    state.DestroyCoroutine();
    return;
  }
  if (state.status != TaskStatus::kRunning)
    return;
  Task::promise_type& promise = state.coroutine.promise();
  // Tested before done(), because a task that threw can also read as done and would then finish
  // without its error being logged.
  if (promise.error) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    log_.Error("A task ended with an error: " + what);
    promise.error = nullptr;
    state.status = TaskStatus::kFinished;
    state.DestroyCoroutine();
    return;
  }
  if (state.coroutine.done()) {
    state.status = TaskStatus::kFinished;
    state.DestroyCoroutine();
    return;
  }
  Arm(state, now, frame);
}

void TaskScheduler::Arm(TaskState& state, double now, std::uint64_t frame) {
  state.wait = std::move(state.coroutine.promise().wait);
  // A moved-from variant keeps its alternative, so without this reset a later step could seem to
  // ask for the old wait again.
  state.coroutine.promise().wait = std::monostate{};
  // A task armed in frame 10 is not ready before frame 11, even for a wait of zero seconds. A wait
  // of 0.5 seconds armed at time 2.0 is due at 2.5, in the first pass at or after that time.
  state.readyFrame = frame + 1;
  state.readyAt = now;
  if (auto* seconds = std::get_if<WaitSeconds>(&state.wait)) {
    state.readyAt = now + seconds->seconds;
  }
}

bool TaskScheduler::Ready(const TaskState& state, double now, std::uint64_t frame) const {
  if (frame < state.readyFrame)
    return false;
  return std::visit(
      [&](const auto& wait) -> bool {
        using W = std::decay_t<decltype(wait)>;
        if constexpr (std::is_same_v<W, WaitSeconds>) {
          return now >= state.readyAt;
        } else if constexpr (std::is_same_v<W, TaskHandle>) {
          return wait.IsDone();
        } else if constexpr (std::is_same_v<W, WaitUntil>) {
          // A condition with no function counts as met, so it cannot hang the task or call an
          // empty function.
          return !wait.ready || wait.ready();
        } else {
          return true;
        }
      },
      state.wait);
}

std::size_t TaskScheduler::Step(double now, std::uint64_t frame) {
  if (mainThread_)
    mainThread_->Check("a task step");
  // Fixed before the loop, so tasks that a step appends are first looked at in the next pass.
  const std::size_t count = tasks_.size();
  std::size_t steps = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Copy: a step may start tasks, which grows the vector.
    std::shared_ptr<TaskState> state = tasks_[i];
    if (state->status != TaskStatus::kRunning)
      continue;
    // Checked before Ready, so a condition is not called once the owner it may refer to is gone.
    if (state->owner && (!state->ownerLife || !state->ownerLife->target)) {
      state->status = TaskStatus::kStopped;
      state->DestroyCoroutine();
      continue;
    }
    if (!Ready(*state, now, frame))
      continue;
    state->wait = std::monostate{};
    // While this is set, Stop only records a request, since destroying a coroutine that is running
    // is undefined; AfterStep carries the request out.
    state->resuming = true;
    state->coroutine.resume();
    state->resuming = false;
    ++steps;
    AfterStep(*state, now, frame);
  }
  // Erasing after the loop keeps its indices valid, and the remaining tasks keep their start
  // order.
  std::erase_if(tasks_, [](const auto& s) { return s->status != TaskStatus::kRunning; });
  return steps;
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
  for (const auto& state : tasks_) {
    if (state->owner == owner && state->status == TaskStatus::kRunning) {
      TaskHandle(state).Stop();
    }
  }
}

void TaskScheduler::StopAll() {
  for (const auto& state : tasks_)
    TaskHandle(state).Stop();
  tasks_.clear();
}

FrameDemand TaskScheduler::Demand() const {
  FrameDemand demand;
  for (const auto& state : tasks_) {
    if (state->status != TaskStatus::kRunning)
      continue;
    // A task that is gone with its owner is dropped in the next pass.
    if (state->owner && (!state->ownerLife || !state->ownerLife->target)) {
      demand.nextFrame = true;
      continue;
    }
    if (std::holds_alternative<WaitSeconds>(state->wait)) {
      demand.AddDue(state->readyAt);
    } else if (std::holds_alternative<std::monostate>(state->wait) ||
               std::holds_alternative<WaitNextFrame>(state->wait)) {
      demand.nextFrame = true;
    }
  }
  return demand;
}

std::size_t TaskScheduler::RunningCount() const {
  // Stopped tasks can still be in the list between passes, so its size would count too many.
  return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& s) {
    return s->status == TaskStatus::kRunning;
  }));
}

}  // namespace wardlux::engine
