#pragma once
// Haptics that remember every impact asked for. Tests read the record; the
// desktop app also passes each impact to an observer, which draws the
// runtime's visual pulse in place of a vibration. Nothing is logged.

#include <functional>
#include <utility>
#include <vector>

#include "platform/haptics/haptics.h"

namespace wardlux::platform {

class RecordingHaptics final : public Haptics {
 public:
  RecordingHaptics() = default;
  explicit RecordingHaptics(std::function<void(HapticKind)> observer)
      : observer_(std::move(observer)) {}

  void HeavyImpact() override { Record(HapticKind::kHeavyImpact); }
  void MediumImpact() override { Record(HapticKind::kMediumImpact); }

  const std::vector<HapticKind>& Calls() const { return calls_; }
  int Count(HapticKind kind) const {
    int n = 0;
    for (HapticKind call : calls_)
      n += call == kind ? 1 : 0;
    return n;
  }
  void Clear() { calls_.clear(); }

 private:
  void Record(HapticKind kind) {
    calls_.push_back(kind);
    if (observer_)
      observer_(kind);
  }
  std::vector<HapticKind> calls_;
  std::function<void(HapticKind)> observer_;
};

}  // namespace wardlux::platform
