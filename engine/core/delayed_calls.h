#pragma once
// Delayed calls of a component's operations by name: each runs on the main
// thread in the first frame at least its delay after it was asked for, and
// is dropped if its component is gone by then.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace wardlux::engine {

class Log;

class DelayedCalls {
 public:
  void Schedule(Component& target, std::string operation, double dueTime);
  // Runs every call due at `now`, earliest first; how many were due.
  std::size_t Run(double now, Log& log);
  std::size_t PendingCount() const { return calls_.size(); }
  // The due time of the earliest call waiting, if any.
  std::optional<double> NextDue() const;

 private:
  struct Call {
    Ref<Component> target;
    std::string operation;
    double dueTime;
    std::uint64_t sequence;
  };
  std::vector<Call> calls_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace wardlux::engine
