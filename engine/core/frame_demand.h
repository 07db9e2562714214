#pragma once
// What a frame loop needs to know to let an unchanging app rest instead of
// running and drawing the same frame sixty times a second: whether the
// frame just run may show anything other than the one before (then it is
// drawn, and the next frame runs too, so that whatever reacts a frame later
// settles), whether something wants the very next frame (an animation, a
// poll of work in flight), and the earliest frame-clock time at which
// something falls due (a task's wait, a delayed call). When none holds,
// nothing changes until input arrives or that time comes.

#include <algorithm>
#include <optional>

namespace wardlux::engine {

struct FrameDemand {
  bool changed = false;
  bool nextFrame = false;
  std::optional<double> dueAt;

  // Whether frames must keep coming at the frame rate.
  bool Busy() const { return changed || nextFrame; }
  // Keeps the earlier of the due times.
  void AddDue(std::optional<double> time) {
    if (time)
      dueAt = dueAt ? std::min(*dueAt, *time) : *time;
  }
};

}  // namespace wardlux::engine
