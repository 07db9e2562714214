/*
 * Runs queued work in the order it was posted, either on a thread of its own, with a mutex
 * guarding the queue, or one piece for each Poll on the caller's thread.
 */
#include "engine/core/background_worker.h"

#include <future>

namespace wardlux::engine {

ThreadWorker::ThreadWorker() : thread_([this] { Run(); }) {}

// The piece being run is finished first, since join waits for it; work still queued is dropped.
ThreadWorker::~ThreadWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void ThreadWorker::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

// Posts a marker and waits for it, so earlier work is finished on return. It must not be called
// from the worker's own thread, which could then never reach the marker.
void ThreadWorker::WaitUntilDone() {
  std::promise<void> reached;
  Post([&reached] { reached.set_value(); });
  reached.get_future().wait();
}

void ThreadWorker::Run() {
  while (true) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_)
        return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    // Called with the lock released, so the work can itself call Post.
    work();
  }
}

void FrameStepWorker::Poll() {
  if (queue_.empty())
    return;
  std::function<void()> work = std::move(queue_.front());
  queue_.pop_front();
  work();
}

}  // namespace wardlux::engine
