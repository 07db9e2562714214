#pragma once
// The frame clock of the running app: follows the steady system clock.

#include <chrono>

#include "engine/core/frame_clock.h"

namespace wardlux::engine {

class RealFrameClock final : public FrameClock {
 public:
  RealFrameClock() : start_(std::chrono::steady_clock::now()) {}
  void BeginFrame() override {
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    delta_ = t - now_;
    now_ = t;
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace wardlux::engine
