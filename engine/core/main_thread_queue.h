#pragma once
// Hands work from other threads to the main thread: an ad SDK's own
// thread, a file copy or a platform UI thread posts a callback, and the
// runtime runs it on the main thread at a fixed point of a frame, where it
// may touch scene state like any other step.
//
// A drain runs the callbacks that were posted before it began, in the order
// they were posted. A callback posted while a drain runs (by one of its
// callbacks or by another thread) waits for the next frame's drain, so one
// frame's work stays bounded and a callback that posts itself again cannot
// hold the frame up.
//
// Posting needs no lock on the caller's side and is safe at any time:
// posters hold a MainThreadPoster, which keeps the queue alive on its own,
// and once the queue is closed (the runtime shuts down or goes) posts are
// dropped. A post also calls the wake-up set by the front end, from the
// posting thread, so that a loop resting for want of work runs a frame.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace wardlux::engine {

class MainThreadQueue {
 public:
  // Queues `callback`; false when the queue is closed and it was dropped.
  // Any thread.
  bool Post(std::function<void()> callback);
  // Main thread: runs what was posted before the call; how many ran.
  std::size_t Drain();
  // Whether anything waits for a drain. Any thread.
  bool HasPending() const;
  // Drops what waits and every later post. Any thread.
  void Close();
  bool IsClosed() const;
  // Called after each accepted post, on the posting thread; it must be
  // safe to call from any thread. None by default.
  void SetWake(std::function<void()> wake);

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  // What the current drain runs; kept between frames so that its storage
  // is reused and a steady frame allocates nothing.
  std::vector<std::function<void()>> running_;
  std::function<void()> wake_;
  bool closed_ = false;
};

// A copyable handle for posting to the main thread from anywhere; it stays
// safe to use after the runtime that gave it out is gone.
class MainThreadPoster {
 public:
  MainThreadPoster() = default;
  explicit MainThreadPoster(std::shared_ptr<MainThreadQueue> queue) : queue_(std::move(queue)) {}
  // Queues `callback` for the main thread; false when it was dropped (the
  // runtime has shut down, or the handle belongs to none).
  bool Post(std::function<void()> callback) const {
    return queue_ && queue_->Post(std::move(callback));
  }

 private:
  std::shared_ptr<MainThreadQueue> queue_;
};

}  // namespace wardlux::engine
