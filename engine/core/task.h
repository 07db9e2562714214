#pragma once
// Resumable tasks as C++20 coroutines. A task runs its first step inside the
// call that makes it; every co_await then ends a step, and the scheduler
// resumes the task at most once per frame, in the first frame in which what
// it waits for has happened:
//
//   co_await NextFrame();          the next frame
//   co_await WaitSeconds(3.0);     seconds on the frame clock
//   co_await handle;               another task (a TaskHandle) has ended
//   co_await request;              anything with IsDone() (held by pointer
//                                  or shared_ptr) reports done
//   co_await WaitUntil(predicate); a condition
//
// A task belongs to the component that started it and ends with it.

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace wardlux::engine {

enum class TaskStatus { kRunning, kFinished, kStopped };

struct TaskState;

// A handle to a started task: read its state, wait for it, or stop it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  TaskStatus Status() const;
  bool IsRunning() const { return IsValid() && Status() == TaskStatus::kRunning; }
  // Finished or stopped; a handle to no task counts as done.
  bool IsDone() const { return !IsRunning(); }
  // Ends the task now (or, when the task stops itself, as soon as its
  // current step returns). Stopping a task that has ended does nothing.
  void Stop();

  bool operator==(const TaskHandle& other) const { return state_ == other.state_; }

 private:
  std::shared_ptr<TaskState> state_;
};

struct WaitNextFrame {};
struct WaitSeconds {
  double seconds = 0;
};
struct WaitUntil {
  std::function<bool()> ready;
};

inline WaitNextFrame NextFrame() {
  return {};
}

template <typename T>
concept Completable = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};

// What a suspended task waits for, as recorded by its last co_await.
using TaskWait = std::variant<std::monostate, WaitNextFrame, WaitSeconds, TaskHandle, WaitUntil>;

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Suspend {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    TaskWait wait;
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Suspend await_transform(WaitNextFrame w) { return Set(w); }
    Suspend await_transform(WaitSeconds w) { return Set(w); }
    Suspend await_transform(TaskHandle h) { return Set(std::move(h)); }
    Suspend await_transform(WaitUntil w) { return Set(std::move(w)); }
    template <Completable T>
    Suspend await_transform(const std::shared_ptr<T>& source) {
      return Set(WaitUntil{[source] { return source->IsDone(); }});
    }
    template <Completable T>
    Suspend await_transform(T* source) {
      return Set(WaitUntil{[source] { return source->IsDone(); }});
    }

   private:
    Suspend Set(TaskWait w) {
      wait = std::move(w);
      return {};
    }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Destroy(); }

  bool IsValid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Task(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_)
      handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace wardlux::engine
