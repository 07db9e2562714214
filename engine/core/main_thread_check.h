#pragma once
// Only the main thread may touch scene state: the trees, the components'
// steps, tasks, delayed calls and the widgets. A callback reached from an
// SDK's own thread that touches a widget directly is a race that shows
// only now and then on a phone; this check makes it fail every time, the
// moment the wrong thread touches anything, with a message naming what was
// touched and from which thread.
//
// The check is a switch owned by the runtime. Debug builds and the test
// kit turn it on; the release program leaves it off, where each guarded
// operation costs one load of a flag. When on, a guarded operation costs
// one comparison of thread ids. Reads of the switch from any thread are
// safe; turn it on or off only while no other thread touches the runtime.

#include <atomic>
#include <thread>

namespace wardlux::engine {

class SceneObject;

class MainThreadCheck {
 public:
  // Binds the check to the calling thread and turns it on.
  void TurnOn();
  void TurnOff() { on_.store(false, std::memory_order_release); }
  bool IsOn() const { return on_.load(std::memory_order_acquire); }
  // Whether the caller may touch scene state: always while the check is off.
  bool OnMainThread() const { return !IsOn() || std::this_thread::get_id() == mainThread_; }

  // Ends the process with a message naming `what` (and the object it was
  // touched on, if any) when the check is on and the caller is on another
  // thread than the one the check is bound to.
  void Check(const char* what, const SceneObject* object = nullptr) const {
    if (!OnMainThread()) [[unlikely]]
      Fail(what, object);
  }

 private:
  [[noreturn]] void Fail(const char* what, const SceneObject* object) const;

  std::atomic<bool> on_{false};
  std::thread::id mainThread_;
};

}  // namespace wardlux::engine
