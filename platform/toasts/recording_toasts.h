#pragma once
// Toasts that remember every message asked for, in order, and show none:
// the stand-in for tests of the screens that confirm things in a toast.
// Show may come from any thread, as the interface allows.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/toasts/toasts.h"

namespace wardlux::platform {

class RecordingToasts final : public Toasts {
 public:
  void Show(std::string message) override {
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(std::move(message));
  }

  std::vector<std::string> Messages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> messages_;
};

}  // namespace wardlux::platform
