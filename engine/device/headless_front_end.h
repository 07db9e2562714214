#pragma once
// The front end of a run without a window: it shows nothing, brings no
// input of its own (an automation script pushes input instead) and never
// closes, so the run ends by a script, a frame or time limit, or a signal.
// It counts the frames it was handed, for tests of the loop.

#include <chrono>
#include <cstdint>
#include <string_view>
#include <thread>

#include "engine/device/front_end.h"

namespace wardlux::engine {

class HeadlessFrontEnd final : public FrontEnd {
 public:
  std::string_view Name() const override { return "headless"; }
  bool ShowsFrames() const override { return false; }
  float PictureScale() const override { return 1.0f; }
  WindowState PumpEvents(Input&) override { return WindowState::kOpen; }
  void Present(const Framebuffer&) override { ++presented_; }
  // Nothing can arrive, so the whole time passes.
  void WaitForEvents(double seconds) override {
    if (seconds > 0)
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }

  std::uint64_t FramesPresented() const { return presented_; }

 private:
  std::uint64_t presented_ = 0;
};

}  // namespace wardlux::engine
