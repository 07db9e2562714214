#include "engine/core/main_thread_queue.h"

#include <utility>

namespace wardlux::engine {

bool MainThreadQueue::Post(std::function<void()> callback) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    if (closed_)
      return false;  // `callback` is destroyed here, outside the lock.
    pending_.push_back(std::move(callback));
    wake = wake_;
  }
  if (wake)
    wake();
  return true;
}

std::size_t MainThreadQueue::Drain() {
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty())
      return 0;
    running_.swap(pending_);
  }
  // Run without the lock, so that callbacks may post.
  std::size_t ran = 0;
  for (auto& callback : running_) {
    if (IsClosed())
      break;
    std::function<void()> run = std::move(callback);
    run();
    ++ran;
  }
  running_.clear();
  return ran;
}

bool MainThreadQueue::HasPending() const {
  std::lock_guard lock(mutex_);
  return !pending_.empty();
}

void MainThreadQueue::Close() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(pending_);
    wake_ = nullptr;
  }
  // `dropped` goes here, outside the lock: what the callbacks hold may post.
}

bool MainThreadQueue::IsClosed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void MainThreadQueue::SetWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

}  // namespace wardlux::engine
