#pragma once
// The front end of a run without a window: it shows nothing, brings no
// input of its own (an automation script pushes input instead) and never
// closes, so the run ends by a script, a frame or time limit, or a signal.
// It counts the frames it was handed, for tests of the loop.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string_view>

#include "engine/device/front_end.h"

namespace wardlux::engine {

class HeadlessFrontEnd final : public FrontEnd {
 public:
  std::string_view Name() const override { return "headless"; }
  bool ShowsFrames() const override { return false; }
  float PictureScale() const override { return 1.0f; }
  WindowState PumpEvents(Input&) override { return WindowState::kOpen; }
  void Present(const Framebuffer&) override { ++presented_; }
  // No input can arrive, so the whole time passes unless woken.
  void WaitForEvents(double seconds) override {
    std::unique_lock lock(mutex_);
    if (seconds > 0)
      woken_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return wake_; });
    wake_ = false;
  }
  void Wake() override {
    {
      std::lock_guard lock(mutex_);
      wake_ = true;
    }
    woken_.notify_all();
  }

  std::uint64_t FramesPresented() const { return presented_; }

 private:
  std::uint64_t presented_ = 0;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool wake_ = false;
};

}  // namespace wardlux::engine
