#pragma once
// A frame clock that tests and scripted runs step by hand: every frame
// advances it by a fixed step (1/60 s unless set), or by a one-off amount.
// It reads 0 until the first frame begins.

#include <optional>

#include "engine/core/frame_clock.h"

namespace wardlux::engine {

class ManualFrameClock final : public FrameClock {
 public:
  explicit ManualFrameClock(double step = 1.0 / 60.0) : step_(step) {}

  void SetStep(double seconds) { step_ = seconds; }
  double Step() const { return step_; }
  // The next frame advances by `seconds` instead of the step.
  void SetNextAdvance(double seconds) { nextAdvance_ = seconds; }

  void BeginFrame() override {
    delta_ = nextAdvance_.value_or(step_);
    nextAdvance_.reset();
    now_ += delta_;
  }

 private:
  double step_;
  std::optional<double> nextAdvance_;
};

}  // namespace wardlux::engine
