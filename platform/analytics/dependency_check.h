#pragma once
// The analytics SDK's dependency check as a task: it is completed once,
// from whatever thread did the checking, and every continuation attached
// to it runs on the main thread, posted through the runtime's queue, in a
// frame after both the completion and the attaching, never inside either
// call. A continuation attached after the check completed is posted at
// once. Continuations still queued when the runtime shuts down are
// dropped.
//
// The continuation gets the finished check, whose Result() it reads. What
// it touches must still be there when it runs; a component guards itself
// (a Ref) the same way it would for any posted callback.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/main_thread_queue.h"
#include "platform/analytics/dependency_status.h"

namespace wardlux::platform {

class DependencyCheck : public std::enable_shared_from_this<DependencyCheck> {
 public:
  using Continuation = std::function<void(const DependencyCheck& check)>;

  static std::shared_ptr<DependencyCheck> Create(engine::MainThreadPoster poster);
  DependencyCheck(const DependencyCheck&) = delete;
  DependencyCheck& operator=(const DependencyCheck&) = delete;

  // Any thread.
  bool IsCompleted() const;
  // The status once completed; kUnavailableOther before.
  DependencyStatus Result() const;

  // Any thread; `continuation` runs on the main thread.
  void ContinueWithOnMainThread(Continuation continuation);

  // For the checker: sets the result and posts the waiting continuations.
  // Only the first completion counts. Any thread.
  void Complete(DependencyStatus status);

 private:
  explicit DependencyCheck(engine::MainThreadPoster poster) : poster_(std::move(poster)) {}
  void Post(Continuation continuation);

  engine::MainThreadPoster poster_;
  mutable std::mutex mutex_;
  std::optional<DependencyStatus> status_;
  std::vector<Continuation> waiting_;
};

}  // namespace wardlux::platform
