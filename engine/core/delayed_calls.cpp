/*
 * Keeps scheduled calls until they fall due; each Run takes the due ones out, sorts them and looks
 * up each target just before calling it.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace wardlux::engine {

void DelayedCalls::Schedule(Component& target, std::string operation, double dueTime) {
  calls_.push_back({Ref<Component>(&target), std::move(operation), dueTime, nextSequence_++});
}

std::size_t DelayedCalls::Run(double now, Log& log) {
  std::vector<Call> due;
  // A due time equal to `now` counts as due. The due calls leave calls_ before any of them runs,
  // so an operation may schedule another without disturbing the loop below; that one waits for a
  // later Run, even with no delay.
  auto split = std::stable_partition(calls_.begin(), calls_.end(),
                                     [now](const Call& call) { return call.dueTime > now; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(calls_.end()));
  calls_.erase(split, calls_.end());
  std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    // std::sort is not stable, so the sequence number keeps equal times in scheduling order.
    return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.sequence < b.sequence;
  });
  for (Call& call : due) {
    Component* target = call.target.Get();
    if (!target)
      continue;
    if (!target->CallOperation(call.operation)) {
      log.Error("A delayed call names \"" + call.operation + "\", which " +
                (target->HasOwner() ? target->Owner().Name() : std::string("a component")) +
                " does not offer");
    }
  }
  return due.size();
}

std::optional<double> DelayedCalls::NextDue() const {
  std::optional<double> earliest;
  for (const Call& call : calls_) {
    if (!earliest || call.dueTime < *earliest)
      earliest = call.dueTime;
  }
  return earliest;
}

}  // namespace wardlux::engine
