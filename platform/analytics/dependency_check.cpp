/*
 * Holds a status that is set once and the continuations waiting for it, both under one mutex.
 * Attaching tests the status and joins the list in one locked step, and completing sets it and
 * empties the list in another, so no continuation falls between the two.
 */
#include "platform/analytics/dependency_check.h"

#include <utility>

namespace wardlux::platform {

std::shared_ptr<DependencyCheck> DependencyCheck::Create(engine::MainThreadPoster poster) {
  return std::shared_ptr<DependencyCheck>(new DependencyCheck(std::move(poster)));
}

bool DependencyCheck::IsCompleted() const {
  std::lock_guard lock(mutex_);
  return status_.has_value();
}

DependencyStatus DependencyCheck::Result() const {
  std::lock_guard lock(mutex_);
  return status_.value_or(DependencyStatus::kUnavailableOther);
}

void DependencyCheck::ContinueWithOnMainThread(Continuation continuation) {
  if (!continuation)
    return;
  {
    std::lock_guard lock(mutex_);
    if (!status_) {
      waiting_.push_back(std::move(continuation));
      return;
    }
  }
  Post(std::move(continuation));
}

void DependencyCheck::Complete(DependencyStatus status) {
  std::vector<Continuation> due;
  {
    std::lock_guard lock(mutex_);
    if (status_)
      return;
    status_ = status;
    // Taken out under the lock but posted after it is released.
    due.swap(waiting_);
  }
  for (Continuation& continuation : due)
    Post(std::move(continuation));
}

void DependencyCheck::Post(Continuation continuation) {
  // The shared pointer keeps the check alive until its continuation has run.
  poster_.Post([check = shared_from_this(), continuation = std::move(continuation)] {
    continuation(*check);
  });
}

}  // namespace wardlux::platform
